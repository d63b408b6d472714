// Profile reads, checked against what the classic routines answered for the same file (cases
// measured with the platform oracle's ini_cases program and further line shapes run the same way).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "system/profile.h"
#include "system_test_files.h"

namespace {

using vx::testing::TempFolder;
using vx::testing::WriteBytes;

// Compares the text, list and integer reads of ini files with tables of expected counts and bytes.
// This text is written to a fresh file before each test, and several tests then overwrite that
// file with lines of their own. Read runs the text call on a prefilled buffer and returns some
// bytes past the count, so terminators and untouched bytes are checked along with the value. The
// fixture mixes line endings, repeats a key and repeats a section in other letter case, because
// the tables depend on which of them is found.
constexpr std::string_view kFixture =
    "; leading comment\r\n"
    "[Section1]\r\n"
    "key1=value1\r\n"
    "  spaced key  =   padded value   \r\n"
    "MixedCase=Mixed\r\n"
    "empty=\r\n"
    "quoted=\"quoted value\"\r\n"
    "squote='single'\r\n"
    "halfquote=\"open only\r\n"
    "long=0123456789ABCDEFGHIJ\r\n"
    "inline=val ; not a comment\r\n"
    "tabbed=\tx\t\r\n"
    "noequals\r\n"
    "=valuewithoutkey\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "int_12abc=12abc\r\n"
    "int_abc=abc\r\n"
    "int_neg=-5\r\n"
    "int_lead= 7\r\n"
    "int_hex=0x10\r\n"
    "int_empty=\r\n"
    "int_plus=+3\r\n"
    "int_big=99999999999\r\n"
    "int_mid=1 2\r\n"
    "int_zero=0\r\n"
    "\r\n"
    "[Other Section]\r\n"
    "a=1\r\n"
    "[ Padded Section ]\r\n"
    "b=2\r\n"
    "[section1]\r\n"
    "late=in duplicate section\r\n"
    "[LF Section]\n"
    "lfkey=lfvalue\n";

class ProfileRead : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(fixture_, kFixture); }

    // Buffer pre-filled with 'X', so bytes the routine must not touch stay visible.
    struct Result {
        DWORD count;
        std::string bytes;  // count + `shown_extra` bytes of the buffer
    };
    // The size passed on must not exceed the 512 bytes of the local buffer. An extra of 1 shows
    // the terminator after a value, and an extra of 2 also shows the byte after it.
    Result Read(const char* section, const char* key, const char* fallback, DWORD size, const std::string& file,
                std::size_t shown_extra) {
        char buffer[512];
        std::memset(buffer, 'X', sizeof buffer);
        const DWORD count = GetPrivateProfileStringA(section, key, fallback, buffer, size, file.c_str());
        // Capped at the size, so bytes beyond what the routine was offered are not returned. With
        // size 0 the result is empty, whatever extra was asked for.
        const std::size_t shown = std::min<std::size_t>(count + shown_extra, size);
        return {count, std::string(buffer, shown)};
    }

    // Declared first because both file paths are made from it.
    TempFolder folder_;
    std::string fixture_ = folder_.File("fixture.ini");
    // The tests only read this path, so the file stays absent.
    std::string missing_ = folder_.File("does-not-exist.ini");
};

// Used for values and for name lists. In the list table the bytes run one further than the
// terminator, to show whether the next byte was touched.
struct StringCase {
    const char* name;
    const char* section;
    const char* key;
    const char* fallback;
    DWORD size;
    bool missing_file;
    DWORD count;
    std::string_view bytes;  // the count plus the NUL
};

// A lookup takes the first match and goes no further: dup gives "first", and late is not found
// because it stands in [section1], which the earlier [Section1] already matches without regard to
// case. An existing but empty value is returned as empty, while a line without an equals sign
// counts as a missing key.
TEST_F(ProfileRead, ValuesAndDefaultsMatchTheClassicRoutine) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the written NUL in the length, so "dflt\0"sv has five bytes. The long
    // value has 20 characters: size 21 holds it with its terminator, and size 20 cuts it to 19.
    // Defaults are treated as well: trailing blanks and paired quotes go, leading blanks stay.
    const StringCase cases[] = {
        {"missing_file", "Section1", "key1", "dflt", 64, true, 4, "dflt\0"sv},
        {"missing_section", "NoSuch", "key1", "dflt", 64, false, 4, "dflt\0"sv},
        {"missing_key", "Section1", "nokey", "dflt", 64, false, 4, "dflt\0"sv},
        {"default_trailing_blanks", "Section1", "nokey", "dflt   ", 64, false, 4, "dflt\0"sv},
        {"default_leading_blanks", "Section1", "nokey", "  dflt", 64, false, 6, "  dflt\0"sv},
        {"default_quoted", "Section1", "nokey", "\"dq\"", 64, false, 2, "dq\0"sv},
        {"default_null", "Section1", "nokey", nullptr, 64, false, 0, "\0"sv},
        {"default_empty", "Section1", "nokey", "", 64, false, 0, "\0"sv},
        {"default_truncated", "Section1", "nokey", "defaultvalue", 5, false, 4, "defa\0"sv},
        {"basic", "Section1", "key1", "dflt", 64, false, 6, "value1\0"sv},
        {"padded_key_value", "Section1", "spaced key", "dflt", 64, false, 12, "padded value\0"sv},
        {"padded_key_query", "Section1", "  spaced key  ", "dflt", 64, false, 12, "padded value\0"sv},
        {"key_upper", "Section1", "KEY1", "dflt", 64, false, 6, "value1\0"sv},
        {"key_lower", "Section1", "mixedcase", "dflt", 64, false, 5, "Mixed\0"sv},
        {"section_upper", "SECTION1", "key1", "dflt", 64, false, 6, "value1\0"sv},
        {"section_padded_query", " Section1 ", "key1", "dflt", 64, false, 6, "value1\0"sv},
        {"empty_value_is_not_the_default", "Section1", "empty", "dflt", 64, false, 0, "\0"sv},
        {"quoted", "Section1", "quoted", "dflt", 64, false, 12, "quoted value\0"sv},
        {"single_quoted", "Section1", "squote", "dflt", 64, false, 6, "single\0"sv},
        {"half_quoted", "Section1", "halfquote", "dflt", 64, false, 10, "\"open only\0"sv},
        {"inline_semicolon", "Section1", "inline", "dflt", 64, false, 19, "val ; not a comment\0"sv},
        {"tabs_around_value", "Section1", "tabbed", "dflt", 64, false, 1, "x\0"sv},
        {"line_without_equals", "Section1", "noequals", "dflt", 64, false, 4, "dflt\0"sv},
        {"duplicate_key", "Section1", "dup", "dflt", 64, false, 5, "first\0"sv},
        {"key_in_duplicate_section", "Section1", "late", "dflt", 64, false, 4, "dflt\0"sv},
        {"section_with_blanks", "Other Section", "a", "dflt", 64, false, 1, "1\0"sv},
        {"section_padded_in_file", "Padded Section", "b", "dflt", 64, false, 1, "2\0"sv},
        {"lf_only_lines", "LF Section", "lfkey", "dflt", 64, false, 7, "lfvalue\0"sv},
        {"long_fits_21", "Section1", "long", "dflt", 21, false, 20, "0123456789ABCDEFGHIJ\0"sv},
        {"long_trunc_20", "Section1", "long", "dflt", 20, false, 19, "0123456789ABCDEFGHI\0"sv},
        {"long_trunc_8", "Section1", "long", "dflt", 8, false, 7, "0123456\0"sv},
        {"long_trunc_2", "Section1", "long", "dflt", 2, false, 1, "0\0"sv},
        {"long_size_1", "Section1", "long", "dflt", 1, false, 0, "\0"sv},
        {"long_size_0_touches_nothing", "Section1", "long", "dflt", 0, false, 0, ""sv},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Read(c.section, c.key, c.fallback, c.size, c.missing_file ? missing_ : fixture_, 1);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.bytes, c.bytes);
    }
}

TEST_F(ProfileRead, NameListsEndInTwoNulsAndAreCutAtSizeMinusTwo) {
    using namespace std::string_view_literals;
    // The count includes the NUL after the last name but not the one that closes the list: the
    // five section names take 9 + 14 + 15 + 9 + 11 = 58. A cut list has a single NUL and leaves
    // the last byte alone: with size 16, fourteen characters, a NUL and the X. The line
    // "=valuewithoutkey" is listed as an empty name, and noequals is not listed.
    const StringCase cases[] = {
        {"keys", "Section1", nullptr, "dflt", 512, false, 171,
         "key1\0spaced key\0MixedCase\0empty\0quoted\0squote\0halfquote\0long\0inline\0tabbed\0\0dup\0dup\0"
         "int_12abc\0int_abc\0int_neg\0int_lead\0int_hex\0int_empty\0int_plus\0int_big\0int_mid\0int_zero\0\0X"sv},
        {"keys_small_16", "Section1", nullptr, "dflt", 16, false, 14, "key1\0spaced ke\0X"sv},
        {"keys_of_missing_section_give_the_default", "NoSuch", nullptr, "dflt", 64, false, 4, "dflt\0X"sv},
        {"sections", nullptr, nullptr, "dflt", 512, false, 58,
         "Section1\0Other Section\0Padded Section\0section1\0LF Section\0\0X"sv},
        {"sections_small_12", nullptr, "key1", "dflt", 12, false, 10, "Section1\0O\0X"sv},
        {"sections_of_missing_file", nullptr, nullptr, "dflt", 64, true, 0, "\0X"sv},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Read(c.section, c.key, c.fallback, c.size, c.missing_file ? missing_ : fixture_, 2);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.bytes, c.bytes);
    }
    // The dedicated call must give the same count as the null-section read above; 64 bytes leave
    // room for the 58 and the closing NUL.
    char buffer[64];
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, sizeof buffer, fixture_.c_str()), 58u);
}

TEST_F(ProfileRead, IntegersParseLikeTheClassicRoutine) {
    struct IntCase {
        const char* key;
        INT fallback;
        INT expected;
    };
    // The fallback is for keys with no value text or no key line at all; text that does not start
    // as a number gives 0. The large value wraps at 32 bits: 99999999999 - 23 * 4294967296 =
    // 1215752191.
    const IntCase cases[] = {
        {"int_12abc", 42, 12},  {"int_abc", 42, 0},    {"int_neg", 42, -5},       {"int_lead", 42, 7},
        {"int_hex", 42, 16},    {"int_empty", 42, 42}, {"int_plus", 42, 3},       {"int_big", 42, 1215752191},
        {"int_mid", 42, 1},     {"int_zero", 42, 0},   {"int_none", 42, 42},      {"int_none", -1, -1},
        {"key1", 42, 0},        {"quoted", 42, 0},     {"noequals", 42, 42},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The routine returns an unsigned number, so the cast is needed to see 4294967291 as -5.
        EXPECT_EQ(static_cast<INT>(GetPrivateProfileIntA("Section1", c.key, c.fallback, fixture_.c_str())), c.expected);
    }
    EXPECT_EQ(GetPrivateProfileIntA("Section1", "int_neg", 42, missing_.c_str()), 42u);
}

TEST_F(ProfileRead, IntegerValueForms) {
    // Further forms measured under the oracle: lower-case "0x", "0o" and "0b" prefixes only, a
    // leading zero is no octal prefix, quotes are stripped first, overflow wraps.
    struct FormCase {
        const char* text;
        INT expected;
    };
    // Parsing stops at the first character that does not belong: "0b102" reads binary 10 and gives
    // 2, and "00x10" stops at the x and gives 0. "0x7fffffff1" keeps its low 32 bits, 0xfffffff1,
    // which is -15.
    const FormCase cases[] = {
        {"010", 10},      {"08", 8},           {"0x", 0},          {"0X1f", 0},         {"-0x10", -16},
        {"+0x10", 16},    {"0x7fffffff1", -15}, {"-", 0},           {"- 5", 0},          {"\t9", 9},
        {"4294967295", -1}, {"-2147483633", -2147483633}, {"0xFFFFFFFF", -1}, {"1e3", 1}, {"0b1", 1},
        {"0o17", 15},     {"0b102", 2},        {"0B1", 0},         {"0O7", 0},          {"00x10", 0},
        {" - 5", 0},      {"0x1g", 1},         {"0b", 0},          {"\"12\"", 12},    {"'7'", 7},
    };
    // All forms go into one file under the keys k0, k1 and so on, so the order of the table ties
    // each line to its expected number.
    std::string text = "[S]\r\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].text + "\r\n";
    WriteBytes(fixture_, text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string key = "k" + std::to_string(i);
        // The fallback 42 is not among the expected results, so a key that was not found cannot
        // pass unnoticed.
        EXPECT_EQ(static_cast<INT>(GetPrivateProfileIntA("S", key.c_str(), 42, fixture_.c_str())), cases[i].expected);
    }
}

struct ShapeCase {
    const char* name;
    std::string_view file;
    const char* section;  // null: the section list
    const char* key;      // null: the key list
    DWORD count;
    std::string_view bytes;  // the count and one byte more for a value, two more for a list
};

TEST_F(ProfileRead, LineShapesReadAsTheClassicRoutineReadsThem) {
    using namespace std::string_view_literals;
    // The header without a closing bracket is skipped, so k2 still belongs to A.
    constexpr std::string_view kUnclosed = "[A]\r\nk1=1\r\n[Broken\r\nk2=2\r\n[B]\r\nk3=3\r\n";
    // With an equals sign, an unclosed bracket makes an ordinary key named "[x".
    constexpr std::string_view kUnclosedKey = "[A]\r\n[x=1\r\nk=2\r\n";
    // Blanks before a header are ignored. The unclosed "[C" starts nothing, so k2 stays in B.
    constexpr std::string_view kIndented = "[A]\r\nk=1\r\n  [B]\r\nk=2\r\n  [C\r\nk2=3\r\n";
    // The name ends at the last closing bracket of the line, so "[B]]" names "B]". Text after that
    // bracket is dropped, even when it holds an equals sign.
    constexpr std::string_view kAfterBracket = "[A]tail\r\nk=1\r\n[B]]\r\nk=2\r\n[C]=x\r\nk=5\r\n";
    constexpr std::string_view kMarked = "\xEF\xBB\xBF[Bom]\r\nk=v\r\n";
    // Once the mark is skipped, k=0 stands before any header and belongs to no section, so only S
    // is listed and its k gives 1.
    constexpr std::string_view kMarkedKey = "\xEF\xBB\xBFk=0\r\n[S]\r\nk=1\r\n";
    // Away from the start of the file the three mark bytes are ordinary text, so they become part
    // of the key and a query for plain k misses it.
    constexpr std::string_view kMarkInside = "[S]\r\n\xEF\xBB\xBFk=1\r\nj=2\r\n";
    // The lone CR after d=x ends the value, and the y left over is a line without an equals sign.
    constexpr std::string_view kLoneCr = "[S]\ra=1\rb=2\r\n[T]\r\nc=3\r\nd=x\ry\r\n";
    // The suffix is required here, as the text has NULs inside. A NUL cuts the key, value or name
    // it stands in but not the line: "k\0j=1" gives key k with value 1.
    constexpr std::string_view kNul = "[S]\r\nk\0j=1\r\nm=\0\r\nn=2\0\r\n[T\0]\r\nt=1\r\n"sv;
    // None of these sections has a key line, and W also lacks a line end. Asking for their keys
    // gives the fallback, as it does for a section that does not exist.
    constexpr std::string_view kEmpty = "[S]\r\n;x=1\r\n[T]\r\n[U]\r\nnoeq\r\n[V]\r\n\r\n[W]";
    const ShapeCase cases[] = {
        {"unclosed_bracket_keeps_the_section_before", kUnclosed, "A", "k2", 1, "2\0"sv},
        {"unclosed_bracket_names_no_section", kUnclosed, "Broken", "k2", 4, "dflt\0"sv},
        {"unclosed_bracket_ends_nothing", kUnclosed, "B", "k3", 1, "3\0"sv},
        {"unclosed_bracket_not_listed", kUnclosed, nullptr, nullptr, 4, "A\0B\0\0X"sv},
        {"unclosed_bracket_keys_listed_before", kUnclosed, "A", nullptr, 6, "k1\0k2\0\0X"sv},
        {"unclosed_bracket_line_is_no_key", kUnclosed, "A", "[Broken", 4, "dflt\0"sv},
        {"unclosed_bracket_with_equals_is_a_key", kUnclosedKey, "A", "[x", 1, "1\0"sv},
        {"unclosed_bracket_key_listed", kUnclosedKey, "A", nullptr, 5, "[x\0k\0\0X"sv},
        {"indented_header", kIndented, "B", "k", 1, "2\0"sv},
        {"indented_unclosed_bracket", kIndented, "B", "k2", 1, "3\0"sv},
        {"text_after_bracket_ignored", kAfterBracket, "A", "k", 1, "1\0"sv},
        {"name_runs_to_the_last_bracket", kAfterBracket, "B]", "k", 1, "2\0"sv},
        {"name_without_the_inner_bracket_absent", kAfterBracket, "B", "k", 4, "dflt\0"sv},
        {"header_with_equals_after_bracket", kAfterBracket, "C", "k", 1, "5\0"sv},
        {"sections_after_bracket", kAfterBracket, nullptr, nullptr, 7, "A\0B]\0C\0\0X"sv},
        {"utf8_mark_skipped", kMarked, "Bom", "k", 1, "v\0"sv},
        {"utf8_mark_skipped_in_list", kMarked, nullptr, nullptr, 4, "Bom\0\0X"sv},
        {"utf8_mark_before_a_key", kMarkedKey, "S", "k", 1, "1\0"sv},
        {"utf8_mark_before_a_key_no_section", kMarkedKey, nullptr, nullptr, 2, "S\0\0X"sv},
        {"utf8_mark_inside_is_text", kMarkInside, "S", "k", 4, "dflt\0"sv},
        {"utf8_mark_inside_is_part_of_the_key", kMarkInside, "S", nullptr, 7, "\xEF\xBB\xBFk\0j\0\0X"sv},
        {"lone_cr_ends_a_line", kLoneCr, "S", "b", 1, "2\0"sv},
        {"lone_cr_keys", kLoneCr, "S", nullptr, 4, "a\0b\0\0X"sv},
        {"lone_cr_ends_a_value", kLoneCr, "T", "d", 1, "x\0"sv},
        {"nul_ends_a_key", kNul, "S", "k", 1, "1\0"sv},
        {"nul_ends_an_empty_value", kNul, "S", "m", 0, "\0"sv},
        {"nul_ends_a_value", kNul, "S", "n", 1, "2\0"sv},
        {"nul_keys", kNul, "S", nullptr, 6, "k\0m\0n\0\0X"sv},
        {"nul_ends_a_section_name", kNul, "T", "t", 1, "1\0"sv},
        {"keys_of_a_comment_only_section", kEmpty, "S", nullptr, 4, "dflt\0X"sv},
        {"keys_of_an_empty_section", kEmpty, "T", nullptr, 4, "dflt\0X"sv},
        {"keys_of_a_section_without_key_lines", kEmpty, "U", nullptr, 4, "dflt\0X"sv},
        {"keys_of_a_blank_section", kEmpty, "V", nullptr, 4, "dflt\0X"sv},
        {"keys_of_a_last_header", kEmpty, "W", nullptr, 4, "dflt\0X"sv},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same path, so the reads have to notice that the contents changed
        // since the case before.
        WriteBytes(fixture_, c.file);
        const Result r = Read(c.section, c.key, "dflt", 256, fixture_, c.section && c.key ? 1 : 2);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.bytes, c.bytes);
    }
}

// The mark is skipped when section names are matched, yet a write must put it back in front of the
// changed text.
TEST_F(ProfileRead, AByteOrderMarkSkippedOnReadIsKeptWhenTheFileIsRewritten) {
    WriteBytes(fixture_, "\xEF\xBB\xBF[S]\r\nk=1\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", fixture_.c_str()));
    EXPECT_EQ(vx::testing::ReadBytes(fixture_), "\xEF\xBB\xBF[S]\r\nk=2\r\n");
    EXPECT_EQ(Read("S", "k", "d", 64, fixture_, 0).bytes, "2");
}

TEST_F(ProfileRead, QuotesAreStrippedOnlyInMatchingPairsAndBeforeTruncation) {
    // Only one outer pair of equal quotes goes: q2 keeps its inner quote, q3 is a single character
    // and so has no pair, q4 keeps the blanks inside the quotes, and q5 opens and closes with
    // different marks.
    WriteBytes(fixture_, "[S]\r\nq=\"abcdef\"\r\nq2=\"a\"b\"\r\nq3=\"\r\nq4=\"  x  \"\r\nq5=\"x'\r\n");
    // Size 4 leaves three characters and the NUL. Cutting before stripping would leave the opening
    // quote and only "ab".
    EXPECT_EQ(Read("S", "q", "d", 4, fixture_, 1).bytes, std::string("abc\0", 4));
    EXPECT_EQ(Read("S", "q2", "d", 64, fixture_, 0).bytes, "a\"b");
    EXPECT_EQ(Read("S", "q3", "d", 64, fixture_, 0).bytes, "\"");
    EXPECT_EQ(Read("S", "q4", "d", 64, fixture_, 0).bytes, "  x  ");
    EXPECT_EQ(Read("S", "q5", "d", 64, fixture_, 0).bytes, "\"x'");
}

}  // namespace
