// vxtlbc as a build runs it: a source in, a library and a header out, or one error message
// that names the line and column of the fault.
#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "com/unknown.h"
#include "typelib/typelib.h"
#include "typelib_test_support.h"

namespace fs = std::filesystem;

namespace {

// The outcome of one vxtlbc run. tlb and header are the paths passed on the command line, so
// either file may be absent after a failed run. An exitCode of -1 stands for a process that did
// not exit normally.
struct CompilerRun {
    int exitCode = -1;
    std::string output;  // what the compiler printed
    fs::path tlb;
    fs::path header;
};

// Gives each test its own temporary folder, since gtest builds a fresh fixture object per test.
// Within one test, repeated Compile calls reuse the same three file names there.
class CompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
    }

    vx::testing::TempFolder folder_;

    // Writes the source to src.odl, runs the compiler on it through the shell and waits for it to
    // end. options is appended straight after the header path, so it must begin with a space, as
    // in " --syskind win16". Standard error is joined to standard output, so output holds both in
    // the order written.
    CompilerRun Compile(const std::string& source, const std::string& options = "") {
        fs::path src = dir_ / "src.odl";
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before the compiler opens it.
        std::ofstream(src) << source;
        CompilerRun run{-1, {}, dir_ / "out.tlb", dir_ / "out.h"};
        std::string command = std::string(VX_BIN_DIR "/vxtlbc ") + src.string() + " --tlb " + run.tlb.string() +
                              " --header " + run.header.string() + options + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        // A printed line longer than 511 characters arrives in several pieces, and appending them
        // restores it. Reading goes on to end of file, so the compiler can finish writing before
        // the pipe is closed.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        // pclose waits for the process and returns a wait status, which has to be decoded before
        // it can be compared with an exit code.
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    fs::path dir_;
};

// Lines 1 to 3; a case's text starts on line 4.
const std::string kHead =
    "[uuid(0B7B8C1E-6C8B-4E53-9C57-3F1B5D2F6A10), version(1.0), helpstring(\"Test\")]\n"
    "library TestLib {\n"
    "    importlib(\"stdole2.tlb\");\n";
const std::string kDisp = "[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A01)] dispinterface D {\n";

// One faulty source and the exact complaint expected for it. what only labels a failed check.
struct ErrorCase {
    const char* what;
    std::string body;      // placed after kHead
    std::string message;   // the whole line the compiler prints, after "src.odl:"
};

// Every source here has to end in exit code 1, exactly one printed line and no library file. A
// second message, even a correct one, would fail the comparison, so the compiler must stop at the
// first fault.
TEST_F(CompilerTest, FaultsAreReportedWithLineColumnAndReason) {
    const ErrorCase cases[] = {
        {"misspelt type", kDisp + "properties: [id(1)] OLE_COLR Colour;\nmethods: };\n};",
         "5:21: error: unknown type 'OLE_COLR'"},
        {"reused dispid", kDisp + "properties:\n  [id(3)] short A;\n  [id(3)] short B;\nmethods: };\n};",
         "7:4: error: id 3 is already used by 'A'"},
        {"property without id", kDisp + "properties: [hidden] short A;\nmethods: };\n};",
         "5:28: error: 'A' needs an id attribute"},
        {"flag on the wrong element",
         "typedef [bindable] enum { A = 0 } E;\n};", "4:10: error: attribute 'bindable' is not allowed on an enumeration"},
        {"unknown attribute", "typedef [shiny] enum { A = 0 } E;\n};", "4:10: error: unknown attribute 'shiny'"},
        {"malformed uuid", "[uuid(1234)] interface I : IUnknown { };\n};",
         "4:2: error: '1234' is not a GUID (XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX)"},
        {"interface without uuid", "interface I : IUnknown { };\n};", "4:1: error: a interface needs a uuid attribute"},
        {"type declared twice", "typedef enum { A = 0 } E;\ntypedef enum { B = 0 } E;\n};",
         "5:24: error: type 'E' is declared twice"},
        {"member declared twice", "typedef enum { A = 0, A = 1 } E;\n};", "4:23: error: member 'A' is declared twice"},
        {"value too large", "typedef enum { A = 0x80000000 } E;\n};", "4:20: error: value of 'A' does not fit a long"},
        {"output by value", kDisp + "properties: methods: [id(1)] void M([out] short x);\n};\n};",
         "5:49: error: [out] parameter 'x' must be passed by reference"},
        {"enumeration where an interface belongs",
         "typedef enum { A = 0 } E;\n[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A02)] coclass C { [default] dispinterface E; };\n};",
         "5:82: error: 'E' is not a dispinterface"},
        {"missing semicolon", "typedef enum { A = 0 } E\n};", "5:1: error: ';' expected"},
        {"unknown import", "importlib(\"other.tlb\");\n};",
         "4:11: error: cannot import 'other.tlb': only stdole2.tlb (or stdole32.tlb) is known"},
        {"unclosed string", "typedef [helpstring(\"open] enum { A = 0 } E;\n};",
         "4:21: error: string is not closed on its line"},
        {"unclosed comment", "/* forever\n", "4:1: error: comment is not closed"},
        {"interface members", "[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A03)] interface I : IUnknown { void M(); };\n};",
         "4:71: error: interfaces are declared without members here; describe members in a dispinterface"},
        {"stray word", "enum E;\n};",
         "4:1: error: 'enum' does not start a declaration (importlib, typedef, interface, dispinterface, coclass or const expected)"},
        {"unterminated library", "typedef enum { A = 0 } E;\n", "6:1: error: '}' expected at the end of the library"},
    };
    for (const ErrorCase& c : cases) {
        CompilerRun run = Compile(kHead + c.body + "\n");
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // The compiler repeats the source path as it was given, so the expected text is built from
        // the same path that Compile used.
        EXPECT_EQ(run.output, (dir_ / "src.odl").string() + ":" + c.message + "\n") << c.what;
        // The cases share one folder, so this also shows that no earlier case left a library
        // behind.
        EXPECT_FALSE(fs::exists(run.tlb)) << c.what;
    }
}

// The source names OLE_COLOR but never IDispatch, yet IDispatch is the type reported: the
// dispinterface itself needs it. Column 60 is the name D, so the fault is found before the
// property is reached.
TEST_F(CompilerTest, StandardTypesNeedTheirImportAndTheMessageSaysSo) {
    CompilerRun run = Compile(
        "[uuid(0B7B8C1E-6C8B-4E53-9C57-3F1B5D2F6A10)] library L {\n"
        "[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A01)] dispinterface D { properties: [id(1)] OLE_COLOR C; methods: };\n"
        "};\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(":2:60: error: unknown type 'IDispatch' (it is in stdole2.tlb: add importlib(\"stdole2.tlb\"))"),
              std::string::npos)
        << run.output;
}

// Compiles one source with an alias, an enumeration, a dispinterface and a GUID constant, then
// checks the result twice: through the type library interfaces and in the text of the header.
TEST_F(CompilerTest, ValidSourceBecomesALibraryAndAHeader) {
    CompilerRun run = Compile(kHead +
                      "typedef [uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A04)] long Handle;\n"
                      "typedef enum { [helpstring(\"first\")] A, B = 0x10, C } E;  // values count on\n"
                      "[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A01)] dispinterface D {\n"
                      "properties: [id(0x10), readonly] Handle H;\n"
                      "methods: [id(-5)] long M(short a, [out] BSTR* b, [in, out] E* c);\n"
                      "};\n"
                      "[uuid(5E2B1A40-0D7C-4C21-9B0E-2B7D4C1F9A05)] const CLSID Page;\n"
                      "};\n");
    // Everything below reads the two output files, so the test stops here with the compiler's
    // message if there are none.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    ComPtr<ITypeLib> lib;
    std::u16string path = WidenAnsi(run.tlb.string());
    ASSERT_EQ(LoadTypeLib(path.c_str(), lib.Put()), S_OK);
    ASSERT_EQ(lib->GetTypeInfoCount(), 3u);  // the constant is no type of the library
    // Types keep their source order: index 0 is the alias Handle, 1 the enumeration E and 2 the
    // dispinterface D.
    ComPtr<ITypeInfo> e, d;
    ASSERT_EQ(lib->GetTypeInfo(1, e.Put()), S_OK);
    ASSERT_EQ(lib->GetTypeInfo(2, d.Put()), S_OK);
    // A has no value and starts at 0, B is set to 0x10, and C follows B with 0x11.
    const LONG values[] = {0, 0x10, 0x11};
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(typelib_test::ReadVar(e.Get(), i).value, values[i]);

    typelib_test::VarView h = typelib_test::ReadVar(d.Get(), 0);
    EXPECT_EQ(h.memid, 0x10);
    EXPECT_EQ(h.flags, VARFLAG_FREADONLY);
    EXPECT_EQ(h.type, "Handle");
    typelib_test::FuncView m = typelib_test::ReadFunc(d.Get(), 0);
    EXPECT_EQ(m.memid, -5);
    EXPECT_EQ(m.result, "long");
    // Has to stop the test on a wrong count, because the checks below index params directly.
    ASSERT_EQ(m.params.size(), 3u);
    EXPECT_EQ(m.params[0].text, "short a");
    EXPECT_EQ(m.params[0].flags, PARAMFLAG_FIN);  // unmarked means input
    EXPECT_EQ(m.params[1].text, "BSTR* b");
    EXPECT_EQ(m.params[1].flags, PARAMFLAG_FOUT);
    EXPECT_EQ(m.params[2].text, "E* c");
    EXPECT_EQ(m.params[2].flags, PARAMFLAG_FIN | PARAMFLAG_FOUT);

    std::stringstream header;
    header << std::ifstream(run.header).rdbuf();
    // Each text is looked for anywhere in the header, so order and surrounding lines are free.
    // Numbers come out in decimal whatever the source used: B = 0x10 is expected as 16. Page,
    // which is no type in the library, must still appear here.
    for (const char* line : {"namespace TestLib {",
                             "inline constexpr GUID DIID_D = {0x5E2B1A40, 0x0D7C, 0x4C21, {0x9B, 0x0E, 0x2B, 0x7D, 0x4C, 0x1F, 0x9A, 0x01}};",
                             "inline constexpr GUID CLSID_Page = {0x5E2B1A40, 0x0D7C, 0x4C21, {0x9B, 0x0E, 0x2B, 0x7D, 0x4C, 0x1F, 0x9A, 0x05}};",
                             "inline constexpr LONG B = 16;", "inline constexpr DISPID H = 16;",
                             "inline constexpr DISPID M = -5;"})
        EXPECT_NE(header.str().find(line), std::string::npos) << line << "\n" << header.str();
}

// Calls popen itself because Compile always passes a source and both output options.
TEST_F(CompilerTest, MissingArgumentsPrintUsage) {
    FILE* pipe = popen(VX_BIN_DIR "/vxtlbc 2>&1", "r");
    char buffer[256] = {};
    ASSERT_TRUE(std::fgets(buffer, sizeof buffer, pipe));
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // rfind with start position 0 can only match at the very beginning, so this is a prefix test;
    // the wording after it is free.
    EXPECT_EQ(std::string(buffer).rfind("usage: vxtlbc", 0), 0u);
}

// A bad command line gives exit code 2, unlike the 1 of a faulty source. The library in the source
// is empty but properly closed, which leaves the option as the thing refused.
TEST_F(CompilerTest, UnknownSystemKindPrintsUsageAndWritesNothing) {
    CompilerRun run = Compile(kHead + "};\n", " --syskind win16");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.rfind("usage: vxtlbc", 0), 0u) << run.output;
    EXPECT_FALSE(fs::exists(run.tlb));
}

}  // namespace
