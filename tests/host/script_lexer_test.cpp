/*
 * Checks the script lexer in both directions by calling it directly, without starting the host. A
 * table pairs lines with the tokens they must give, a second one pairs malformed lines with the
 * reason carried by the ScriptError, and the last test quotes raw bytes and splits the result to
 * get the same bytes back.
 */
#include <gtest/gtest.h>

#include "script/lexer.h"
#include "script/script_error.h"

namespace vxhost {
namespace {

using Kind = Token::Kind;

struct SplitCase {
    const char* line;
    std::vector<Token> tokens;
};

class SplitLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, SplitsIntoWordsAndStrings) {
    const std::vector<Token> tokens = SplitLine(GetParam().line);
    // ASSERT, because the loop indexes both lists by the same i.
    ASSERT_EQ(tokens.size(), GetParam().tokens.size()) << GetParam().line;
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].kind, GetParam().tokens[i].kind) << GetParam().line << " token " << i;
        EXPECT_EQ(tokens[i].text, GetParam().tokens[i].text) << GetParam().line << " token " << i;
    }
}

// A # outside quotes starts a comment even when glued to a word, and a carriage return counts as a
// blank, so CRLF scripts work. Backslashes are plain characters in a word, as registry paths need,
// and escapes inside quotes. The explicit length 4 keeps the expected string from ending at its
// NUL byte.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineTest,
    testing::Values(
        SplitCase{"", {}},
        SplitCase{"   \t  ", {}},
        SplitCase{"# only a comment", {}},
        SplitCase{"set B.Caption \"Hi\"", {{Kind::Word, "set"}, {Kind::Word, "B.Caption"}, {Kind::String, "Hi"}}},
        SplitCase{"get  B.X\t# trailing comment", {{Kind::Word, "get"}, {Kind::Word, "B.X"}}},
        SplitCase{"new B#glued comment", {{Kind::Word, "new"}, {Kind::Word, "B"}}},
        SplitCase{"x \"a # not a comment\"", {{Kind::Word, "x"}, {Kind::String, "a # not a comment"}}},
        SplitCase{"x \"\"", {{Kind::Word, "x"}, {Kind::String, ""}}},
        SplitCase{R"(x "q\"b\\s\tt\rr\nn")", {{Kind::Word, "x"}, {Kind::String, "q\"b\\s\tt\rr\nn"}}},
        SplitCase{R"(x "\x41\xe9\x00z")", {{Kind::Word, "x"}, {Kind::String, std::string("A\xE9\0z", 4)}}},
        SplitCase{"x \"s\"# comment right after", {{Kind::Word, "x"}, {Kind::String, "s"}}},
        SplitCase{"registry HKEY_CLASSES_ROOT\\A\\B", {{Kind::Word, "registry"}, {Kind::Word, "HKEY_CLASSES_ROOT\\A\\B"}}},
        SplitCase{"crlf line\r", {{Kind::Word, "crlf"}, {Kind::Word, "line"}}}));

// Reasons are compared exactly. For `"\x` with nothing after it, the missing digits are reported
// rather than the missing closing quote.
TEST(SplitLineTest, RejectsMalformedStringsWithAReason) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"x \"open", "unterminated string"},
        {"x \"ends in backslash\\", "unterminated string"},
        {"x \"\\q\"", "unknown escape \\q"},
        {"x \"\\x4\"", "\\x needs two hex digits"},
        {"x \"\\xg0\"", "\\x needs two hex digits"},
        {"x \"\\x", "\\x needs two hex digits"},
        {"x ab\"cd\"", "quote inside a word"},
        {"x \"ab\"cd", "blank expected after a string"},
    };
    for (const auto& c : cases) {
        try {
            SplitLine(c.line);
            // Without this, a malformed line that was accepted would pass unnoticed.
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const ScriptError& error) {
            EXPECT_STREQ(error.what(), c.reason) << c.line;
        }
    }
}

TEST(QuoteStringTest, EscapesWhatTheLexerReadsBack) {
    const std::string bytes = "a\"b\\c\td\re\nf\x01\x7F\xE9 ~";
    const std::string quoted = QuoteString(bytes);
    // Tab, carriage return and line feed get short escapes, other bytes outside printable ASCII
    // become \x with two upper-case digits, and space and ~, the two ends of the printable range,
    // stay as they are.
    EXPECT_EQ(quoted, R"("a\"b\\c\td\re\nf\x01\x7F\xE9 ~")");
    const std::vector<Token> back = SplitLine(quoted);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, bytes);
}

}  // namespace
}  // namespace vxhost
