// The defaults store against a real BL4WIN.INI in a temporary Windows directory: what each read
// gives for the texts designers and other programs leave in the file, and the texts the writes
// leave there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designtime/defaults.h"
#include "module_test_files.h"
#include "resources/module_resources.h"
#include "system/paths.h"
#include "system/profile.h"

namespace {

// String ids of the key names, as the control and the property page pass them.
constexpr UINT kBevelWidth = 2002;
constexpr UINT kButtonState = 2004;
constexpr UINT kZoomFactor = 2012;
constexpr UINT kBackColor = 2019;
constexpr UINT kHeight = 2026;
constexpr UINT kWidth = 2027;
constexpr UINT kFontName = 2031;
constexpr UINT kFontSize = 2032;
// This id lies between ids that load, but has no string of its own, so the store gets no key name
// from it.
constexpr UINT kNoSuchString = 2003;

// As a signed 32-bit number this is -2147483633, the form in which the colour appears in the file.
constexpr LONG kButtonFace = static_cast<LONG>(0x8000000F);

// Points the Windows directory at a temporary folder for the length of one test, so the store
// works on that folder's BL4WIN.INI. The destructor resets the directory before folder_ is
// destroyed, since members go after the destructor body.
class DefaultsStore : public ::testing::Test {
protected:
    DefaultsStore() { vx::SetWindowsDirectory(folder_.path()); }
    ~DefaultsStore() override { vx::SetWindowsDirectory({}); }

    std::filesystem::path IniFile() const { return folder_.path() / "BL4WIN.INI"; }
    void WriteIni(std::string_view text) const { vx::testing::WriteBytes(IniFile(), text); }
    // The caller supplies whole "key=value" lines with their line ends; the section header is put
    // in front of them.
    void WriteSection(const std::string& lines) const { WriteIni("[VXCmd Settings]\r\n" + lines); }
    // Reads through the profile function and not through the store, so the write tests do not
    // depend on the store's own reading. The "<absent>" default tells a missing key from one with
    // an empty value.
    std::string ValueInFile(const char* key) const {
        char value[256];
        DWORD count = GetPrivateProfileStringA("VXCmd Settings", key, "<absent>", value, sizeof value,
                                               IniFile().string().c_str());
        return std::string(value, count);
    }

    vx::testing::TempFolder folder_;
    // Declared before store_, so the key name strings are registered before the store is built and
    // released after it is gone.
    vx::ResourceRegistration strings_ = RegisterVXCmdResources(nullptr);
    CVXCmdDefaults store_{2000, 2001};
};

TEST_F(DefaultsStore, WithoutAFileEveryReadGivesTheCallersDefault) {
    ASSERT_FALSE(std::filesystem::exists(IniFile()));
    EXPECT_EQ(store_.ReadInt(kBevelWidth, 2), 2);
    EXPECT_EQ(store_.ReadInt(kWidth, 0), 0);
    EXPECT_EQ(store_.ReadLong(kBackColor, kButtonFace), kButtonFace);
    EXPECT_EQ(store_.ReadFloat(kZoomFactor, 1.0f), 1.0f);
    std::string face = "MS Sans Serif";
    // The result counts characters taken from the file, so it is 0 here even though face still
    // holds text.
    EXPECT_EQ(store_.ReadString(kFontName, face), 0);
    EXPECT_EQ(face, "MS Sans Serif");
    EXPECT_FALSE(std::filesystem::exists(IniFile())) << "reading must not create the file";
}

TEST_F(DefaultsStore, ReadsTakeTheFileValuesUnchecked) {
    // Section and key names match without regard to case; a value outside a property's range
    // reaches the caller as it is.
    WriteIni("[vxcmd settings]\r\nbuttonstate=5\r\nWIDTH=120\r\nBevelWidth=  7  \r\n");
    EXPECT_EQ(store_.ReadInt(kButtonState, 1), 5);
    EXPECT_EQ(store_.ReadInt(kWidth, 0), 120);
    EXPECT_EQ(store_.ReadInt(kHeight, 0), 0) << "Width without Height: the height stays 0";
    // The spaces around the 7 are not part of the value.
    EXPECT_EQ(store_.ReadInt(kBevelWidth, 2), 7);
}

struct LongCase {
    const char* text;
    LONG expected;
};

TEST_F(DefaultsStore, ColoursReadAsSignedDecimalWithTheDefaultOnlyForAnEmptyValue) {
    const LongCase cases[] = {
        {"-2147483633", kButtonFace},         // the system colour button face, as written
        {"255", 255},                         // a plain RGB red
        {"blue", 0},                          // not a number: black, not the default
        {"12abc", 12},                        // digits up to the first other character
        {"", kButtonFace},                    // empty: the caller's default
        {"4294967295", -1},                   // wider than 32 bits: the low 32 bits
    };
    // The section is written anew for every case, so each read meets exactly one BackColor line.
    // Text that is not a number gives 0, while only the empty value gives the default passed in.
    for (const LongCase& c : cases) {
        WriteSection(std::string("BackColor=") + c.text + "\r\n");
        EXPECT_EQ(store_.ReadLong(kBackColor, kButtonFace), c.expected) << '"' << c.text << '"';
    }
}

struct FloatCase {
    const char* text;
    float expected;
};

// The 16-character limit shows in the fourth case: the cut falls right after the letter e, and an
// exponent without digits is ignored, so the result is 1 and not 1e10. The 12 characters of
// "1.234568e+08" fit whole and keep their exponent. As with colours, "x" gives 0 and only the
// empty text gives the default.
TEST_F(DefaultsStore, FloatsAreParsedFromTheirFirstSixteenCharacters) {
    const FloatCase cases[] = {
        {"1.", 1.0f},
        {"2.5", 2.5f},
        {"1.234568e+08", 1.234568e+08f},
        {"1.0000000000000e+10", 1.0f},  // 19 characters: the exponent lies beyond the 16th
        {"x", 0.0f},
        {"", 1.0f},
    };
    for (const FloatCase& c : cases) {
        WriteSection(std::string("ZoomFactor=") + c.text + "\r\n");
        EXPECT_EQ(store_.ReadFloat(kZoomFactor, 1.0f), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(DefaultsStore, AnEmptyFontNameLeavesTheCallersFaceAlone) {
    WriteSection("Font Name=\r\n");
    std::string face = "MS Sans Serif";
    EXPECT_EQ(store_.ReadString(kFontName, face), 0);
    EXPECT_EQ(face, "MS Sans Serif");

    WriteSection("Font Name=Arial\r\n");
    EXPECT_EQ(store_.ReadString(kFontName, face), 5);
    EXPECT_EQ(face, "Arial");
}

// Two limits apply in turn. The string overload stops at 255 of the 300 characters; the buffer
// overload also stops at the caller's size, so 8 bytes hold seven characters and the terminator.
TEST_F(DefaultsStore, StringsReadBackAtMost255Characters) {
    const std::string face(300, 'f');
    WriteSection("Font Name=" + face + "\r\n");
    std::string read;
    EXPECT_EQ(store_.ReadString(kFontName, read), 255);
    EXPECT_EQ(read, face.substr(0, 255));

    char buffer[8];
    EXPECT_EQ(store_.ReadString(kFontName, buffer, sizeof buffer, ""), 7);
    EXPECT_STREQ(buffer, "fffffff");
}

// The write is a plain function pointer, so the lambdas capture nothing and get the store as their
// argument.
struct WriteCase {
    const char* key;
    void (*write)(CVXCmdDefaults&);
    const char* expected;
};

// Floats are written with seven significant digits and without trailing zeros, but a whole number
// keeps its point: 1234.5678 becomes "1234.568" and 8 becomes "8.". Integers and colours are plain
// signed decimals.
TEST_F(DefaultsStore, WritesUseTheClassicNumberForms) {
    const WriteCase cases[] = {
        {"ZoomFactor", [](CVXCmdDefaults& s) { s.WriteFloat(kZoomFactor, 1.0f); }, "1."},
        {"Font Size", [](CVXCmdDefaults& s) { s.WriteFloat(kFontSize, 8.0f); }, "8."},
        {"ZoomFactor", [](CVXCmdDefaults& s) { s.WriteFloat(kZoomFactor, 0.1f); }, "0.1"},
        {"ZoomFactor", [](CVXCmdDefaults& s) { s.WriteFloat(kZoomFactor, 1234.5678f); },
         "1234.568"},
        {"BackColor", [](CVXCmdDefaults& s) { s.WriteLong(kBackColor, kButtonFace); },
         "-2147483633"},
        {"BevelWidth", [](CVXCmdDefaults& s) { s.WriteInt(kBevelWidth, -3); }, "-3"},
    };
    for (const WriteCase& c : cases) {
        // Each value is checked right after its write, because several cases use the same key and
        // the next write replaces it.
        c.write(store_);
        EXPECT_EQ(ValueInFile(c.key), c.expected) << c.key;
    }
}

TEST_F(DefaultsStore, WrittenValuesReadBackAsTheyWere) {
    // None of these values equals the default of -1 used in the read, so a value that was not
    // stored would show up. The comparison allows a small rounding difference, since the text
    // holds a limited number of digits.
    for (float zoom : {1.0f, 0.1f, 2.75f, 0.0f, 1e-5f, 3e20f}) {
        store_.WriteFloat(kZoomFactor, zoom);
        EXPECT_FLOAT_EQ(store_.ReadFloat(kZoomFactor, -1.0f), zoom) << ValueInFile("ZoomFactor");
    }
    for (LONG colour : {kButtonFace, LONG{0}, LONG{0x00FF00}, LONG{-1}}) {
        store_.WriteLong(kBackColor, colour);
        EXPECT_EQ(store_.ReadLong(kBackColor, 7), colour);
    }
}

TEST_F(DefaultsStore, AKeyWhoseNameDoesNotLoadIsNeitherReadNorWritten) {
    WriteSection("BevelWidth=4\r\n");
    // The bytes are compared at the end to show that the two refused writes left the file exactly
    // as it was.
    const std::string before = vx::testing::ReadBytes(IniFile());
    EXPECT_EQ(store_.ReadInt(kNoSuchString, 9), 9);
    EXPECT_EQ(store_.ReadLong(kNoSuchString, 9), 9);
    EXPECT_EQ(store_.ReadFloat(kNoSuchString, 9.0f), 9.0f);
    char buffer[16] = "untouched";
    EXPECT_EQ(store_.ReadString(kNoSuchString, buffer, sizeof buffer, "default"), 0);
    EXPECT_FALSE(store_.WriteInt(kNoSuchString, 1));
    EXPECT_FALSE(store_.WriteString(kNoSuchString, "x"));
    EXPECT_EQ(vx::testing::ReadBytes(IniFile()), before);
}

TEST_F(DefaultsStore, ClearAllRemovesOnlyItsOwnSection) {
    // The neighbouring sections differ on purpose in line ends and in the spaces around the equals
    // sign. Comparing bytes then also catches a rewrite that would tidy up text belonging to
    // others.
    const std::string before = "; shared by several products\n[Other Product]\nKey = value \n";
    const std::string after = "[Tail]\r\nBevelWidth=9\r\n";
    WriteIni(before + "[VXCmd Settings]\r\nBevelWidth=3\r\nZoomFactor=2.\r\n" + after);
    EXPECT_TRUE(store_.ClearAll());
    EXPECT_EQ(vx::testing::ReadBytes(IniFile()), before + after);
    // The default 2 comes back, not the removed 3 and not the 9 that [Tail] holds under the same
    // key.
    EXPECT_EQ(store_.ReadInt(kBevelWidth, 2), 2);
}

TEST_F(DefaultsStore, AFileThatCannotBeWrittenReportsFailure) {
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // test runs with.
    std::filesystem::create_directory(IniFile());
    EXPECT_FALSE(store_.WriteInt(kBevelWidth, 3));
    EXPECT_FALSE(store_.ClearAll());
}

}  // namespace
