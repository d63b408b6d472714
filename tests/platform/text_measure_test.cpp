// GetTextExtentPointA's measure: one line as written, every byte counted, with the real raster
// MS Sans Serif at 8 pt; the extents are the reference system's for the same face.
#include "gdi/text/font_realizer.h"
#include "gdi/text/layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

TEST(TextMeasure, SingleLineExtentCountsEveryCharacterAsWritten)
{
    LOGFONTA lf{};
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    const vx::FontRef font = vx::RealizeFont(lf);
    struct Case {
        std::string_view text;
        LONG cx, cy;
    };
    const Case cases[] = {
        {"&Add New", 50, 13}, {"Add New", 44, 13},  {"a&&b", 24, 13},
        {"a&b", 18, 13},      {"One\rTwo", 44, 13}, {"A\tB\tC", 27, 13},
        {"One~Two", 48, 13},  {" ", 3, 13},         {"", 0, 0},
        {"The quick brown fox jumps over the lazy dog", 211, 13},
        {std::string_view("a\0b", 3), 15, 13},  // a length, not a terminator, ends the text
    };
    for (const Case& c : cases) {
        const SIZE size = vx::MeasureLine(*font, c.text);
        EXPECT_EQ((std::array{size.cx, size.cy}), (std::array{c.cx, c.cy})) << '"' << c.text << '"';
    }
}

TEST(TextMeasure, CalcRectOfTheRealFaceDropsThePrefix)
{
    LOGFONTA lf{};
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    const vx::FontRef font = vx::RealizeFont(lf);
    const RECT box = vx::LayoutText(*font, "&Add New", RECT{0, 0, 0, 0}, DT_CALCRECT | DT_SINGLELINE).bounds;
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array<LONG, 4>{0, 0, 44, 13}));
}

}  // namespace
