// vxrc as a build runs it: a resource script in, the .res file windres would write out, or one
// error message that names the file and line of the fault.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/resource_compilers.h"
#include "support/temp_folder.h"
#include "system/resources.h"

namespace fs = std::filesystem;

namespace {

using vx::testing::ReadBytes;
using vx::testing::WriteBytes;

// Runs vxrc on small scripts in a temporary folder and checks the result in three ways: the exit
// code and error line of faulty scripts, the strings and data read back once the output is
// registered under a module handle, and a byte-for-byte comparison with what windres makes of the
// same script. The fixture first writes the images, headers and data that the scripts name. Its
// tests use one script path and one output path, so each new script or run replaces the one
// before, and an output has to be read before the next run.
class ResourceCompilerTest : public ::testing::Test {
protected:
    ResourceCompilerTest() {
        fs::create_directories(includeDir_);
        // Compilers copy the images of icons and bitmaps without reading them.
        const std::string image = "an icon image, whatever its bytes";
        // A single directory entry, so the image starts at byte 6 + 16 = 22.
        WriteBytes(folder_.path() / "one.ico", IconFile({{32, 32, 16, 0, 1, 4}}, image));
        // Planes and bit count left 0 in the directory, and a reserved byte that is not 0.
        WriteBytes(folder_.path() / "two.ico", IconFile({{16, 16, 0, 7, 0, 0}, {48, 48, 0, 0, 3, 8}}, image));
        // The literal contains NUL bytes, so its length is passed; without it the string would
        // stop after three bytes. These 14 bytes are the bitmap file header, and the image text
        // follows them.
        WriteBytes(folder_.path() / "picture.bmp", std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14) + image);
        // Five bytes with a NUL among them: reading them as a C string would lose the end, and the
        // odd length needs padding in a .res file. The same file serves as the one that is not an
        // icon.
        WriteBytes(folder_.path() / "data.bin", std::string("\x01\x02\x03\0\xFF", 5));
        // ANOTHER_ID reaches 42 only through ID_FROM_HEADER, so a script that uses it needs the
        // result of one macro expanded again.
        WriteBytes(includeDir_ / "ids.h", "#pragma once\n#define ID_FROM_HEADER 42\n#define ANOTHER_ID ID_FROM_HEADER\n");
        WriteBytes(includeDir_ / "library.tlb", "MSFT-like bytes");
    }

    // An .ico file whose images all have the bytes `image`; each entry gives the width,
    // height, colour count, reserved byte, planes and bit count of its directory entry.
    static std::string IconFile(const std::vector<std::array<int, 6>>& entries, const std::string& image) {
        // An icon file opens with a reserved word of 0 and the type word 1, low byte first. The
        // image count follows as a word too, which is why a zero byte is added after it.
        std::string file("\0\0\1\0", 4);
        file += static_cast<char>(entries.size());
        file += '\0';
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            // The images start after the 6-byte header and all the 16-byte entries. With two
            // entries and a 33-byte image the offsets are 6 + 32 = 38 and 38 + 33 = 71.
            const std::size_t offset = 6 + 16 * entries.size() + i * image.size();
            // Planes, bit count, image size and offset are wider fields of which only the lowest
            // byte is filled. Each value must stay below 256, or the directory would point to the
            // wrong bytes. The casts are needed because braces do not allow an int to narrow to
            // char.
            const char entry[16] = {static_cast<char>(e[0]), static_cast<char>(e[1]), static_cast<char>(e[2]),
                                    static_cast<char>(e[3]), static_cast<char>(e[4]), 0, static_cast<char>(e[5]), 0,
                                    static_cast<char>(image.size()), 0, 0, 0, static_cast<char>(offset), 0, 0, 0};
            file.append(entry, sizeof entry);
        }
        // The images follow the complete directory in entry order, as the offsets above assume.
        for (std::size_t i = 0; i < entries.size(); ++i) file += image;
        return file;
    }

    // The name is fixed because the expected error lines begin with script.rc. A second call
    // overwrites the script of the first.
    fs::path Script(std::string_view text) const {
        const fs::path script = folder_.path() / "script.rc";
        WriteBytes(script, text);
        return script;
    }

    // The two paths below are built from this folder, so it has to be declared, and thus
    // constructed, before them.
    vx::testing::TempFolder folder_;
    const fs::path includeDir_ = folder_.path() / "include";
    const fs::path output_ = folder_.path() / "out.res";
};

struct ErrorCase {
    const char* what;
    std::string script;
    std::string message;  // the line vxrc prints, after "<folder>/"
};

// The whole output is compared, so a second message after the first fault would fail the case as
// well.
TEST_F(ResourceCompilerTest, FaultsNameTheFileAndLine) {
    const ErrorCase cases[] = {
        {"unknown escape", "STRINGTABLE\nBEGIN\n  1, \"a\\q\"\nEND\n", "script.rc:3: error: unknown escape sequence \\q"},
        {"unterminated string", "STRINGTABLE\nBEGIN\n  1, \"abc\nEND\n", "script.rc:3: error: unterminated string"},
        {"a name no header defines", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP\n",
         "script.rc:2: error: 'WS_POPUP' is not defined"},
        {"a dialog without a font", "\n1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n",
         "script.rc:2: error: a DIALOG needs a FONT statement"},
        {"a class by name", "1 DIALOG 0, 0, 10, 10\nFONT 8, \"MS Sans Serif\"\nBEGIN\n  CONTROL \"x\", 1, \"BUTTON\", 0, 0, 0, 1, 1\nEND\n",
         "script.rc:4: error: name the control's class by its atom (0x80 to 0x85)"},
        {"a string number used twice", "STRINGTABLE\nBEGIN\n  5, \"a\"\nEND\nSTRINGTABLE\nBEGIN\n  5, \"b\"\nEND\n",
         "script.rc:7: error: string 5 is defined twice"},
        {"a resource defined twice", "1 TYPELIB \"data.bin\"\n1 typelib \"data.bin\"\n",
         "script.rc:2: error: the resource is defined twice"},
        {"a file that is not there", "1 ICON \"none.ico\"\n", "script.rc:1: error: cannot find 'none.ico'"},
        {"a file that is not an icon", "1 ICON \"data.bin\"\n", "script.rc:1: error: not an icon file"},
        {"a resource kind vxrc does not write", "1 MENU\nBEGIN\nEND\n", "script.rc:1: error: MENU resources are not supported"},
        {"a version part above 16 bits", "1 VERSIONINFO\nFILEVERSION 1, 65536, 0, 0\nBEGIN\nEND\n",
         "script.rc:2: error: a version part is above 65535"},
        {"conditional directives", "#ifdef RC_INVOKED\n#endif\n", "script.rc:1: error: unsupported directive #ifdef"},
        {"a macro with parameters", "#define ID(x) x\n", "script.rc:1: error: macros with parameters are not supported"},
        {"another code page", "#pragma code_page(65001)\n", "script.rc:1: error: only code page 1252 is supported"},
        {"a fault in an included header", "#include \"bad.h\"\n", "include/bad.h:2: error: unterminated comment"},
    };
    WriteBytes(includeDir_ / "bad.h", "#define A 1\n/* never closed\n");
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the output path before each run, so a file found afterwards can only come from
        // this run. Removing a file that is not there is no error.
        fs::remove(output_);
        const vx::testing::CommandRun run = vx::testing::RunVxrc(Script(c.script), output_, {includeDir_});
        EXPECT_EQ(run.exitCode, 1);
        // The message is joined to the folder as if it were a relative path, which supplies the
        // separator before script.rc or include/bad.h.
        EXPECT_EQ(run.output, (folder_.path() / c.message).string() + "\n");
        EXPECT_FALSE(fs::exists(output_)) << "nothing is written";
    }
}

// Covers the way from script to the resource calls: 42 is both a string number and the name of a
// TYPELIB resource, and the two do not collide because their types differ.
TEST_F(ResourceCompilerTest, TheFileRegistersAsTheScriptSays) {
    const fs::path script = Script(
        "#include \"ids.h\"\n"
        "STRINGTABLE\nBEGIN\n  1, \"One\"\n  ANOTHER_ID \"Forty-two \"\"quoted\"\"\"\n  2000, \"Caf\\351\"\nEND\n"
        "ID_FROM_HEADER TYPELIB \"library.tlb\"\n");
    const vx::testing::CommandRun run = vx::testing::RunVxrc(script, output_, {includeDir_});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string file = ReadBytes(output_);
    // An arbitrary handle value that no loaded module provides; it only ties the registration to
    // the lookups below.
    const auto module = reinterpret_cast<HINSTANCE>(0x7400000);
    // Declared after the bytes it was given, so it is destroyed before them. It has to stay in
    // scope for the lookups that follow.
    const vx::ResourceRegistration registration =
        vx::RegisterResourceFile(module, {reinterpret_cast<const BYTE*>(file.data()), file.size()});
    char text[64];
    // LoadStringA fills the buffer before the string is constructed, because arguments are
    // evaluated first, and its return value gives the length.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(LoadStringA(module, 1, text, sizeof text))), "One");
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(LoadStringA(module, 42, text, sizeof text))),
              "Forty-two \"quoted\"");
    // The script spells the last letter as octal 351, which is 3 * 64 + 5 * 8 + 1 = 233, or 0xE9.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(LoadStringA(module, 2000, text, sizeof text))), "Caf\xE9");
    const HRSRC library = FindResourceA(module, MAKEINTRESOURCEA(42), "TYPELIB");
    ASSERT_NE(library, nullptr);
    // The resource data has no terminator to rely on, so its length comes from SizeofResource.
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(module, library))),
                          SizeofResource(module, library)),
              "MSFT-like bytes");
}

// Where two .res files first differ, for a failure message.
std::string FirstDifference(const std::string& ours, const std::string& theirs) {
    std::size_t at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
    return "sizes " + std::to_string(ours.size()) + " and " + std::to_string(theirs.size()) +
           ", first difference at byte " + std::to_string(at);
}

struct ScriptCase {
    const char* what;
    std::string script;
};

// The dialogs below all need a FONT statement, since vxrc rejects a dialog without one. Being a
// std::string, it also lets the literals around it be joined with +.
const std::string kFont = "FONT 8, \"MS Sans Serif\"\n";

TEST_F(ResourceCompilerTest, ScriptsCompileToTheBytesWindresWrites) {
    const std::string windres = vx::testing::FindWindres();
    if (windres.empty()) GTEST_SKIP() << vx::testing::kWindresMissing;
    // Some cases depend on order or boundaries. NOT x | x leaves the bit set, while x | NOT x
    // clears it. Strings are stored sixteen to a bundle, numbered id / 16 + 1, so 15 ends bundle
    // 1, 16 starts bundle 2 and 2036 falls in bundle 128. In the macro case OTHER becomes 42 with
    // "text", and after the redefinition 43 gets "again".
    const ScriptCase cases[] = {
        {"the default dialog style, and CAPTION adding WS_CAPTION",
         "1 DIALOG 0, 0, 100, 50\n" + kFont + "BEGIN\nEND\n"
         "2 DIALOG 1, 2, 3, 4\nCAPTION \"Title\"\n" + kFont + "BEGIN\nEND\n"
         "3 DIALOG 1, 2, 3, 4\nCAPTION \"Before\"\nSTYLE 0x80\nEXSTYLE 0x200 | 0x4\n" + kFont + "BEGIN\nEND\n"},
        {"control styles from the default, NOT clearing bits in order",
         "1 DIALOG 0, 0, 100, 50\nSTYLE 0x40000000 | 0x400 | NOT 0x400\n" + kFont +
         "BEGIN\n"
         "  CONTROL \"a\", 1, 0x82, 2 | NOT 0x40000000, 1, 2, 3, 4\n"
         "  CONTROL \"\", 2, 0x81, NOT 0x40000000 | 0x40000000, 1, 2, 3, 4\n"
         "  CONTROL \"\", 3, 0x81, 0x40000000 | NOT 0x40000000 | 1, 1, 2, 3, 4\n"
         "  CONTROL \"\", 4, 0x80, (1 | 2) | NOT 0x10000000, 1, 2, 3, 4, 0x200 | 0x4\n"
         "  CONTROL 10, -1, 0x82, 3, -5, -6, 18, 20\n"
         "END\n"},
        {"texts: Windows-1252 characters, escapes and quotes",
         "#pragma code_page(1252)\n1 DIALOG 0, 0, 10, 10\nCAPTION \"Caf\xE9 \\251 \\x80\"\n" + kFont +
         "BEGIN\n  CONTROL \"Tab\\there\\r\\nand \"\"quotes\"\" \\\\ \\\"\", 7, 0x80, 0, 0, 0, 1, 1\nEND\n"},
        {"string tables gathered into bundles, in two languages",
         "STRINGTABLE\nBEGIN\n  2036, \"late\"\n  1 \"no comma\"\n  15, \"end of bundle 1\"\nEND\n"
         "LANGUAGE 7, 1\nSTRINGTABLE\nBEGIN\n  16, \"Deutsch\"\n  65535, \"last\"\nEND\n"
         "LANGUAGE 9, 1\nSTRINGTABLE\nBEGIN\n  2, \"English again\"\nEND\n"},
        {"icons numbered across files, a bitmap",
         "5 ICON \"two.ico\"\n3 ICON \"one.ico\"\n1 BITMAP \"picture.bmp\"\n"},
        {"named and numbered types and names, sorted",
         "2 typelib \"data.bin\"\nZETA 300 \"data.bin\"\nAlpha TYPELIB \"data.bin\"\n1 TYPELIB \"library.tlb\"\n"
         "7 300 \"data.bin\"\n"},
        {"a version resource",
         "1 VERSIONINFO\nFILEVERSION 4, 1, 0, 2\nPRODUCTVERSION 1, 2, 3, 4\nFILEFLAGSMASK 0x3FL\nFILEFLAGS 0\n"
         "FILEOS 0x40004L\nFILETYPE 0x2\nFILESUBTYPE 0\n"
         "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904E4\"\n    BEGIN\n"
         "      VALUE \"CompanyName\", \"Tessarin\"\n      VALUE \"Odd\", \"abc\"\n      VALUE \"Empty\", \"\"\n"
         "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1252, 0x407, 1252L\n  END\nEND\n"},
        {"headers, macros and comments",
         "#include <ids.h>\n#include \"ids.h\"  // once only\n#define TEXT \"text\" /* a comment */\n"
         "#define OTHER ANOTHER_ID\nSTRINGTABLE\nBEGIN\n  OTHER, TEXT\n#undef TEXT\n#define TEXT \"again\"\n"
         "  43, TEXT\nEND\n"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path script = Script(c.script);
        const fs::path theirs = folder_.path() / "windres.res";
        const vx::testing::CommandRun ourRun = vx::testing::RunVxrc(script, output_, {includeDir_});
        const vx::testing::CommandRun theirRun = vx::testing::RunWindres(windres, script, theirs, {includeDir_});
        // Both runs must succeed before anything is read: the output files are not removed between
        // cases, so a failed run could leave the bytes of the previous case to be compared. A
        // failure here ends the whole test, including the cases still to come.
        ASSERT_EQ(theirRun.exitCode, 0) << theirRun.output;
        ASSERT_EQ(ourRun.exitCode, 0) << ourRun.output;
        const std::string ours = ReadBytes(output_);
        const std::string expected = ReadBytes(theirs);
        // Compared as a bool so that a failure prints the offset of the difference instead of two
        // binary strings.
        EXPECT_TRUE(ours == expected) << FirstDifference(ours, expected);
    }
}

}  // namespace
