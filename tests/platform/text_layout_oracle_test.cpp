// DrawText layouts checked against the classic routine: every row is a DT_CALCRECT result that
// the reference system produced for a font with exactly these metrics and advances (MS Sans
// Serif 8 pt, the raster face, and Arial 12 pt, whose external leading is 1).
#include "gdi/text/layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::FontRef;

// Advances of the raster MS Sans Serif at 8 pt: control characters 3, then 32..126, then 127..255.
FontRef SansSerif8()
{
    // Built on the first call and kept, so every row for this face is laid out with the same font
    // object.
    static const FontRef font = [] {
        // Fields not set below stay zero. That includes the external leading, so
        // DT_EXTERNALLEADING adds nothing here: "One\rTwo" is 26 high with flags 0x650 and with
        // 0x450.
        TEXTMETRICA tm{};
        // The line pitch of this font: three lines, as in "L1\rL2\rL3", come to 39.
        tm.tmHeight = 13;
        tm.tmAscent = 11;
        tm.tmDescent = 2;
        tm.tmInternalLeading = 2;
        // Expanded tabs depend on this value, with stops every 8 average widths, here 40 pixels.
        // In "A\tB\tC" the A ends at 7, B runs from 40 to 47 and C from 80 to 87, the expected
        // width.
        tm.tmAveCharWidth = 5;
        tm.tmMaxCharWidth = 11;
        tm.tmWeight = 400;
        tm.tmPitchAndFamily = 0x21;
        // 95 entries; together with the fill and the table after it they cover all 256 bytes. The
        // order matters, as each entry is found only by its position.
        const LONG printable[] = {
        3, 3, 5, 7, 6, 8, 6, 2, 3, 3, 4, 6, 3, 3, 3, 5, 6, 6, 6, 6, 6, 6, 6, 6,
        6, 6, 3, 3, 6, 6, 6, 6, 11, 7, 7, 7, 8, 7, 6, 8, 8, 3, 5, 7, 6, 9, 8, 8,
        7, 8, 8, 7, 7, 8, 7, 11, 7, 7, 7, 3, 5, 3, 6, 6, 3, 6, 6, 6, 6, 6, 3, 6,
        6, 2, 2, 6, 2, 8, 6, 6, 6, 6, 3, 5, 3, 6, 6, 8, 5, 5, 5, 4, 2, 4, 7,
        };
        // 129 entries, the first for byte 127, so that 127 + 129 reaches exactly the end of the
        // array.
        const LONG high[] = {
        3, 6, 3, 3, 3, 5, 6, 5, 5, 3, 11, 7, 6, 10, 3, 7, 3, 3, 3, 3, 4, 4, 6, 5,
        6, 3, 9, 5, 6, 10, 3, 5, 7, 3, 3, 6, 6, 6, 6, 2, 6, 3, 9, 4, 6, 6, 3, 8,
        6, 4, 6, 3, 3, 3, 6, 6, 3, 3, 3, 4, 6, 8, 8, 8, 6, 7, 7, 7, 7, 7, 7, 10,
        7, 7, 7, 7, 7, 3, 3, 3, 3, 8, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 7, 7,
        6, 6, 6, 6, 6, 6, 6, 10, 6, 6, 6, 6, 6, 2, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6,
        6, 6, 6, 6, 6, 6, 5, 6, 5,
        };
        std::array<LONG, 256> advances{};
        // Must come before the copies, which overwrite everything from 32 up and leave the 3 only
        // for the control characters. A carriage return in single-line text counts with this
        // width: "One\rTwo" is 20 + 3 + 21 = 44.
        advances.fill(3);
        std::copy(std::begin(printable), std::end(printable), advances.begin() + 32);
        std::copy(std::begin(high), std::end(high), advances.begin() + 127);
        // The font is made from these numbers and a name alone, so the expected rectangles do not
        // depend on how a font file is rasterised.
        return vx::MakeMetricsFont(tm, advances, "MS Sans Serif");
    }();
    return font;
}

// Arial 12 pt as the reference system realised it (a metric-compatible face); tabs unexpanded are
// 6 wide.
FontRef Arial12()
{
    // Kept after the first call in the same way as the raster font.
    static const FontRef font = [] {
        TEXTMETRICA tm{};
        tm.tmHeight = 17;
        tm.tmAscent = 14;
        tm.tmDescent = 3;
        tm.tmInternalLeading = 2;
        // Added to each line only when DT_EXTERNALLEADING (0x200) is set. Two lines are 2 * 18 =
        // 36 high with flags 0x650 but 2 * 17 = 34 with 0x450, which makes this the font that
        // tells the two apart.
        tm.tmExternalLeading = 1;
        // Puts the tab stops at 8 * 9 = 72 pixels. "Name:" is 47 wide, so "Value" starts at 72
        // and, being 42 wide, ends at the expected 114.
        tm.tmAveCharWidth = 9;
        tm.tmMaxCharWidth = 20;
        tm.tmWeight = 400;
        // FF_SWISS with the variable pitch, vector and TrueType bits, as an outline face reports
        // them.
        tm.tmPitchAndFamily = 0x27;
        const LONG printable[] = {
        4, 4, 6, 9, 9, 14, 11, 3, 5, 5, 6, 9, 4, 5, 4, 4, 9, 9, 9, 9, 9, 9, 9, 9,
        9, 9, 4, 4, 9, 9, 9, 9, 16, 11, 11, 12, 12, 11, 10, 12, 12, 4, 8, 11, 9, 13, 12, 12,
        11, 12, 12, 11, 10, 12, 11, 15, 11, 11, 10, 4, 4, 4, 8, 9, 5, 9, 9, 8, 9, 9, 4, 9,
        9, 4, 4, 8, 4, 13, 9, 9, 9, 9, 5, 8, 4, 9, 8, 12, 8, 8, 8, 5, 4, 5, 9,
        };
        std::array<LONG, 256> advances{};
        // Bytes from 127 up keep this 6 as well, since no table follows for them; the texts below
        // use ASCII only. For an unexpanded tab it gives "A\tB\tC" the width 11 + 6 + 11 + 6 + 12
        // = 46.
        advances.fill(6);
        std::copy(std::begin(printable), std::end(printable), advances.begin() + 32);
        return vx::MakeMetricsFont(tm, advances, "Arial");
    }();
    return font;
}

// The short names keep the rows of the table narrow; f0 stands for the raster font and f2 for
// Arial.
enum FontId { f0, f2 };

// Cannot be mistaken for an expected value, as every return value listed is positive.
constexpr LONG kAny = -1;  // the reference run did not report the return value

// One request and its expected answer. Rows are filled by position, so the order of the fields
// must stay as it is.
struct CalcCase {
    FontId font;
    const char* text;
    // Raw DrawText bits: 0x400 is DT_CALCRECT, set in every row, 0x800 DT_NOPREFIX, 0x200
    // DT_EXTERNALLEADING, 0x40 DT_EXPANDTABS, 0x20 DT_SINGLELINE and 0x10 DT_WORDBREAK; the low
    // four bits align the text. With DT_NOPREFIX the ampersand of "&Add New" counts as a
    // character, so 44 becomes 50.
    UINT flags;
    // Its width is the limit for wrapping; its height matters only to vertically aligned single
    // lines. With flags 0x425 a line of 13 in a rectangle of 30 ends at 22, half the sum of 43
    // rounded up.
    RECT in;
    // Measured from the top of the input rectangle, not from zero: the sentence laid out at top 5
    // returns 52 while its bottom is 57. It can also differ from the rectangle's height, as empty
    // text with 0x650 returns 13 and leaves the rectangle empty.
    LONG ret;
    // May be wider than the input, because a word is never split: "Supercalifragilistic" in a
    // width of 30 still measures 84.
    RECT out;
};

// Many rows sit on an edge. "Add New" fits a width of 44 exactly; at 43 it wraps, and the result
// is 22 wide and 26 high. "\r\n" and "\n\r" each count as one break but "\r\r" as two, and a break
// at the very end adds no line. Left-aligned lines keep the space at the break while centred and
// right-aligned ones drop one: the long sentence in Arial measures 59 with 0x650 and 55 with
// 0x651. "&&" and a lone "&" at the end both count as one ampersand.
const CalcCase kCalcCases[] = {
    {f0, "&Add New", 0x420, {0, 0, 0, 0}, 13, {0, 0, 44, 13}},
    {f0, "&Add New", 0xC20, {0, 0, 0, 0}, 13, {0, 0, 50, 13}},
    {f0, "&Add New", 0x650, {0, 0, 200, 0}, 13, {0, 0, 44, 13}},
    {f0, "&Add New", 0x651, {0, 0, 200, 0}, 13, {0, 0, 44, 13}},
    {f0, "&Add New", 0x652, {0, 0, 200, 0}, 13, {0, 0, 44, 13}},
    {f0, "a&&b", 0x650, {0, 0, 200, 0}, 13, {0, 0, 18, 13}},
    {f0, "a&&b", 0xE50, {0, 0, 200, 0}, 13, {0, 0, 24, 13}},
    {f0, "ab&", 0x650, {0, 0, 200, 0}, 13, {0, 0, 18, 13}},
    {f0, "&", 0x650, {0, 0, 200, 0}, 13, {0, 0, 6, 13}},
    {f0, "&&&x", 0x650, {0, 0, 200, 0}, 13, {0, 0, 11, 13}},
    {f0, "One\rTwo", 0x650, {0, 0, 200, 0}, 26, {0, 0, 21, 26}},
    {f0, "One\rTwo", 0x651, {0, 0, 200, 0}, 26, {0, 0, 21, 26}},
    {f0, "One\r\nTwo", 0x650, {0, 0, 200, 0}, 26, {0, 0, 21, 26}},
    {f0, "One\nTwo", 0x650, {0, 0, 200, 0}, 26, {0, 0, 21, 26}},
    {f0, "One\r\rTwo", 0x650, {0, 0, 200, 0}, 39, {0, 0, 21, 39}},
    {f0, "One\r", 0x650, {0, 0, 200, 0}, 13, {0, 0, 20, 13}},
    {f0, "One\rTwo", 0x420, {0, 0, 0, 0}, 13, {0, 0, 44, 13}},
    {f0, "One\rTwo", 0x450, {0, 0, 200, 0}, 26, {0, 0, 21, 26}},
    {f0, "L1\rL2\rL3", 0x650, {0, 0, 200, 0}, 39, {0, 0, 12, 39}},
    {f0, "L1\rL2\rL3", 0x410, {0, 0, 200, 0}, 39, {0, 0, 12, 39}},
    {f0, "The quick brown fox jumps over the lazy dog", 0x650, {0, 0, 60, 0}, 52, {0, 0, 57, 52}},
    {f0, "The quick brown fox jumps over the lazy dog", 0x651, {0, 0, 60, 0}, 52, {0, 0, 57, 52}},
    {f0, "The quick brown fox jumps over the lazy dog", 0x652, {0, 0, 60, 0}, 52, {0, 0, 57, 52}},
    {f0, "The quick brown fox jumps over the lazy dog", 0x650, {10, 5, 70, 5}, 52, {10, 5, 67, 57}},
    {f0, "Supercalifragilistic", 0x650, {0, 0, 30, 0}, 13, {0, 0, 84, 13}},
    {f0, "Supercalifragilistic is", 0x650, {0, 0, 30, 0}, 26, {0, 0, 84, 26}},
    {f0, "&Add New Record Now", 0x650, {0, 0, 40, 0}, 52, {0, 0, 38, 52}},
    {f0, "Add New   ", 0x650, {0, 0, 200, 0}, 13, {0, 0, 53, 13}},
    {f0, "Add New   ", 0x420, {0, 0, 0, 0}, 13, {0, 0, 53, 13}},
    {f0, "   Add", 0x650, {0, 0, 200, 0}, 13, {0, 0, 28, 13}},
    {f0, "A\tB\tC", 0x650, {0, 0, 200, 0}, 13, {0, 0, 87, 13}},
    {f0, "A\tB\tC", 0x460, {0, 0, 0, 0}, 13, {0, 0, 87, 13}},
    {f0, "A\tB\tC", 0x420, {0, 0, 0, 0}, 13, {0, 0, 27, 13}},
    {f0, "Name:\tValue", 0x650, {0, 0, 200, 0}, 13, {0, 0, 67, 13}},
    {f0, "", 0x650, {0, 0, 200, 0}, 13, {0, 0, 0, 0}},
    {f0, "", 0x420, {0, 0, 0, 0}, 13, {0, 0, 0, 13}},
    {f0, " ", 0x650, {0, 0, 200, 0}, 13, {0, 0, 3, 13}},
    {f0, "&Add New", 0x425, {0, 0, 80, 30}, 22, {0, 0, 44, 22}},
    {f0, "Add New", 0x650, {0, 0, 44, 0}, 13, {0, 0, 44, 13}},
    {f0, "Add New", 0x650, {0, 0, 43, 0}, 26, {0, 0, 22, 26}},
    {f0, "&Add New", 0x650, {0, 0, 44, 0}, 13, {0, 0, 44, 13}},
    {f2, "&Add New", 0x420, {0, 0, 0, 0}, 17, {0, 0, 66, 17}},
    {f2, "&Add New", 0xC20, {0, 0, 0, 0}, 17, {0, 0, 77, 17}},
    {f2, "&Add New", 0x650, {0, 0, 200, 0}, 18, {0, 0, 66, 18}},
    {f2, "&Add New", 0x651, {0, 0, 200, 0}, 18, {0, 0, 66, 18}},
    {f2, "&Add New", 0x652, {0, 0, 200, 0}, 18, {0, 0, 66, 18}},
    {f2, "a&&b", 0x650, {0, 0, 200, 0}, 18, {0, 0, 29, 18}},
    {f2, "a&&b", 0xE50, {0, 0, 200, 0}, 18, {0, 0, 40, 18}},
    {f2, "ab&", 0x650, {0, 0, 200, 0}, 18, {0, 0, 29, 18}},
    {f2, "&", 0x650, {0, 0, 200, 0}, 18, {0, 0, 11, 18}},
    {f2, "&&&x", 0x650, {0, 0, 200, 0}, 18, {0, 0, 19, 18}},
    {f2, "One\rTwo", 0x650, {0, 0, 200, 0}, 36, {0, 0, 31, 36}},
    {f2, "One\rTwo", 0x651, {0, 0, 200, 0}, 36, {0, 0, 31, 36}},
    {f2, "One\r\nTwo", 0x650, {0, 0, 200, 0}, 36, {0, 0, 31, 36}},
    {f2, "One\nTwo", 0x650, {0, 0, 200, 0}, 36, {0, 0, 31, 36}},
    {f2, "One\r\rTwo", 0x650, {0, 0, 200, 0}, 54, {0, 0, 31, 54}},
    {f2, "One\r", 0x650, {0, 0, 200, 0}, 18, {0, 0, 30, 18}},
    {f2, "One\rTwo", 0x420, {0, 0, 0, 0}, 17, {0, 0, 67, 17}},
    {f2, "One\rTwo", 0x450, {0, 0, 200, 0}, 34, {0, 0, 31, 34}},
    {f2, "L1\rL2\rL3", 0x650, {0, 0, 200, 0}, 54, {0, 0, 18, 54}},
    {f2, "L1\rL2\rL3", 0x410, {0, 0, 200, 0}, 51, {0, 0, 18, 51}},
    {f2, "The quick brown fox jumps over the lazy dog", 0x650, {0, 0, 60, 0}, 144, {0, 0, 59, 144}},
    {f2, "The quick brown fox jumps over the lazy dog", 0x651, {0, 0, 60, 0}, 144, {0, 0, 55, 144}},
    {f2, "The quick brown fox jumps over the lazy dog", 0x652, {0, 0, 60, 0}, 144, {0, 0, 55, 144}},
    {f2, "The quick brown fox jumps over the lazy dog", 0x650, {10, 5, 70, 5}, 144, {10, 5, 69, 149}},
    {f2, "Supercalifragilistic", 0x650, {0, 0, 30, 0}, 18, {0, 0, 131, 18}},
    {f2, "Supercalifragilistic is", 0x650, {0, 0, 30, 0}, 36, {0, 0, 131, 36}},
    {f2, "&Add New Record Now", 0x650, {0, 0, 40, 0}, 72, {0, 0, 52, 72}},
    {f2, "Add New   ", 0x650, {0, 0, 200, 0}, 18, {0, 0, 78, 18}},
    {f2, "Add New   ", 0x420, {0, 0, 0, 0}, 17, {0, 0, 78, 17}},
    {f2, "   Add", 0x650, {0, 0, 200, 0}, 18, {0, 0, 41, 18}},
    {f2, "A\tB\tC", 0x650, {0, 0, 200, 0}, 18, {0, 0, 156, 18}},
    {f2, "A\tB\tC", 0x460, {0, 0, 0, 0}, 17, {0, 0, 156, 17}},
    {f2, "A\tB\tC", 0x420, {0, 0, 0, 0}, 17, {0, 0, 46, 17}},
    {f2, "Name:\tValue", 0x650, {0, 0, 200, 0}, 18, {0, 0, 114, 18}},
    {f2, "", 0x650, {0, 0, 200, 0}, 18, {0, 0, 0, 0}},
    {f2, "", 0x420, {0, 0, 0, 0}, 17, {0, 0, 0, 17}},
    {f2, " ", 0x650, {0, 0, 200, 0}, 18, {0, 0, 4, 18}},
    {f2, "&Add New", 0x425, {0, 0, 80, 30}, 24, {0, 0, 66, 24}},
    {f2, "Add New", 0x650, {0, 0, 66, 0}, 18, {0, 0, 66, 18}},
    {f2, "Add New", 0x650, {0, 0, 65, 0}, 36, {0, 0, 33, 36}},
    {f2, "&Add New", 0x650, {0, 0, 66, 0}, 18, {0, 0, 66, 18}},
    {f0, "Add   New", 0x410, {0, 0, 25, 0}, kAny, {0, 0, 25, 26}},
    {f0, "Add   New", 0x410, {0, 0, 22, 0}, kAny, {0, 0, 22, 39}},
    {f0, "Add   New", 0x410, {0, 0, 28, 0}, kAny, {0, 0, 28, 26}},
    {f0, "Add   New", 0x410, {0, 0, 19, 0}, kAny, {0, 0, 22, 39}},
    {f0, "Add   New", 0x410, {0, 0, 20, 0}, kAny, {0, 0, 22, 39}},
    {f0, "Add   New", 0x411, {0, 0, 25, 0}, kAny, {0, 0, 25, 26}},
    {f0, "Add   New", 0x412, {0, 0, 25, 0}, kAny, {0, 0, 25, 26}},
    {f0, "Add New", 0x411, {0, 0, 43, 0}, kAny, {0, 0, 22, 26}},
    {f0, "Add   New", 0x411, {0, 0, 30, 0}, kAny, {0, 0, 25, 26}},
    {f0, "Supercalifragilistic   is", 0x410, {0, 0, 30, 0}, kAny, {0, 0, 84, 26}},
    {f0, "Supercalifragilistic is", 0x411, {0, 0, 30, 0}, kAny, {0, 0, 84, 26}},
    {f0, "Supercalifragilistic-is", 0x410, {0, 0, 30, 0}, kAny, {0, 0, 94, 13}},
    {f0, "ab Supercalifragilistic", 0x410, {0, 0, 30, 0}, kAny, {0, 0, 84, 26}},
    {f0, "   ", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 9, 13}},
    {f0, "Add   ", 0x411, {0, 0, 200, 0}, kAny, {0, 0, 28, 13}},
    {f0, "\r", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 0, 13}},
    {f0, "\r\n", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 0, 13}},
    {f0, "\n\r", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 0, 13}},
    {f0, "One\n\rTwo", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 21, 26}},
    {f0, "\rOne", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 20, 26}},
    {f0, "One\nTwo", 0x420, {0, 0, 200, 0}, kAny, {0, 0, 44, 13}},
    {f0, "Name:\tB", 0x450, {0, 0, 200, 0}, kAny, {0, 0, 47, 13}},
    {f0, "Names:\tB", 0x450, {0, 0, 200, 0}, kAny, {0, 0, 47, 13}},
    {f0, "\t", 0x450, {0, 0, 200, 0}, kAny, {0, 0, 40, 13}},
    {f0, "A\t", 0x450, {0, 0, 200, 0}, kAny, {0, 0, 40, 13}},
    {f0, "A\tB", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 17, 13}},
    {f0, "A\tB\tC", 0x451, {0, 0, 200, 0}, kAny, {0, 0, 87, 13}},
    {f0, "ab\tcdefgh ij", 0x410, {0, 0, 30, 0}, kAny, {0, 0, 33, 39}},
    {f0, "&", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 6, 13}},
    {f0, "&&", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 6, 13}},
    {f0, "a&", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 12, 13}},
    {f0, "&a&b", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 12, 13}},
    {f0, "a\r&", 0x410, {0, 0, 200, 0}, kAny, {0, 0, 6, 26}},
    {f0, "a&", 0x430, {0, 0, 200, 0}, kAny, {0, 0, 12, 13}},
    {f0, "Add", 0x424, {0, 0, 200, 0}, kAny, {0, 0, 19, 7}},
    {f0, "Add", 0x428, {0, 0, 200, 0}, kAny, {0, 0, 19, 0}},
    {f0, "Add", 0x42C, {0, 0, 200, 0}, kAny, {0, 0, 19, 7}},
    {f0, "One\rTwo", 0x414, {0, 0, 200, 0}, kAny, {0, 0, 21, 26}},
    {f0, "One\rTwo", 0x418, {0, 0, 200, 0}, kAny, {0, 0, 21, 26}},
    {f0, "ab cd", 0x410, {0, 0, 0, 0}, kAny, {0, 0, 12, 26}},
    {f0, "a", 0x410, {0, 0, 0, 0}, kAny, {0, 0, 6, 13}},
    {f0, "a b", 0x410, {0, 0, 5, 0}, kAny, {0, 0, 6, 26}},
    {f0, "a b", 0x410, {0, 0, 3, 0}, kAny, {0, 0, 6, 26}},
    {f0, "a\tlong word here", 0x410, {0, 0, 45, 0}, kAny, {0, 0, 32, 39}},
};

TEST(TextLayoutOracle, CalcRectMatchesTheClassicRoutine)
{
    // The checks inside are not fatal, so one run reports every row that differs.
    for (const CalcCase& c : kCalcCases) {
        const FontRef font = c.font == f0 ? SansSerif8() : Arial12();
        // The tab width is left to its default; the expected widths of the rows with tabs hold
        // only for stops of 8 average characters.
        const vx::TextLayout layout = vx::LayoutText(*font, c.text, c.in, c.flags);
        const RECT& b = layout.bounds;
        // Names the row when a check fails. The flags are printed in hexadecimal to match the
        // table, and std::dec switches back so that the width is readable as a decimal number.
        SCOPED_TRACE(::testing::Message() << (c.font == f0 ? "f0 " : "f2 ") << '"' << c.text << "\" flags=0x" << std::hex
                                          << c.flags << std::dec << " width=" << c.in.right - c.in.left);
        // RECT has no comparison of its own, so the four edges go into arrays, which compare and
        // print together. Left and top are checked too: they must stay where the input had them.
        EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom}),
                  (std::array{c.out.left, c.out.top, c.out.right, c.out.bottom}));
        // Rows without a reported return value still have their rectangle checked above.
        if (c.ret != kAny) {
            EXPECT_EQ(layout.height, c.ret);
        }
    }
}

}  // namespace
