// A font's kept layouts answer only the same text in the same rectangle with the same flags: any
// difference lays out anew, and a layout pushed out by newer ones is laid out again alike.
#include "gdi/text/font_realizer.h"
#include "gdi/text/layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// What a layout places, in a form that compares whole.
std::string Describe(const vx::TextLayout& layout)
{
    std::string out = std::to_string(layout.height) + " [" + std::to_string(layout.bounds.right) + "x" +
                      std::to_string(layout.bounds.bottom) + "]";
    for (const vx::LayoutLine& line : layout.lines) {
        out += " line@" + std::to_string(line.x) + "," + std::to_string(line.y) + ":";
        for (const vx::PlacedChar& c : line.chars) out += std::string(1, static_cast<char>(c.ch)) + std::to_string(c.x);
    }
    for (const vx::PrefixUnderline& u : layout.underlines) {
        out += " _" + std::to_string(u.left) + "-" + std::to_string(u.right) + "@" + std::to_string(u.y);
    }
    return out;
}

TEST(TextLayoutCache, KeptLayoutsAnswerOnlyTheSameRequest)
{
    LOGFONTA lf{};
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    const vx::FontRef font = vx::RealizeFont(lf);
    struct Request {
        std::string text;
        RECT rect;
        UINT flags;
        int tabChars;
    };
    const UINT wrap = DT_WORDBREAK | DT_CENTER;
    const Request requests[] = {
        {"&Next record", {0, 0, 120, 40}, wrap, 8},
        {"&Next record", {0, 0, 40, 40}, wrap, 8},                      // narrower: wraps
        {"&Next record", {5, 3, 125, 43}, wrap, 8},                     // moved
        {"&Next record", {0, 0, 120, 40}, DT_SINGLELINE | DT_RIGHT, 8},  // other flags
        {"&Next recorD", {0, 0, 120, 40}, wrap, 8},                     // other text
        {"a\tb", {0, 0, 120, 40}, DT_EXPANDTABS, 8},
        {"a\tb", {0, 0, 120, 40}, DT_EXPANDTABS, 2},                    // other tab stops
    };
    // Twice round, so that the second pass meets both kept and pushed-out layouts.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Request& r : requests) {
            SCOPED_TRACE(r.text + " pass " + std::to_string(pass));
            const std::string fresh = Describe(vx::LayoutText(*font, r.text, r.rect, r.flags, r.tabChars));
            EXPECT_EQ(Describe(font->Layout(r.text, r.rect, r.flags, r.tabChars)), fresh);
            EXPECT_EQ(Describe(font->Layout(r.text, r.rect, r.flags, r.tabChars)), fresh);
        }
    }
}

} // namespace
