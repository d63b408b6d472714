// The caption stage on pixels: chisel passes and their offsets in both looks, the disabled
// colour, and multi-line captions.
#include <algorithm>

#include "render_fixture.h"

namespace vxtest {
namespace {

// Captions are checked as sets of points that have exactly one colour. A plain classic caption is
// painted first as the reference, and the tests then expect its points again, shifted by the
// offset of each pass, or compare the extents of the drawn text. The back, fore and chisel colours
// differ, so each pixel found belongs to one pass. The fixture holds one button at a time, so
// every create is paired with a DestroyButton before the next one.
constexpr COLORREF kBack = 0x00C0C0C0;
constexpr COLORREF kFore = 0x00000080;
constexpr COLORREF kChisel = 0x0000C000;
// Inside the edges of a 120 x 40 button.
constexpr RECT kFace{4, 4, 116, 36};

using Points = std::set<std::pair<int, int>>;

// Positive offsets go right and down: (10, 12) shifted by 1, -1 becomes (11, 11).
Points Shifted(const Points& points, int dx, int dy) {
    Points out;
    for (auto [x, y] : points) out.emplace(x + dx, y + dy);
    return out;
}

// std::includes needs both ranges sorted, which a std::set guarantees. An empty inner set counts
// as contained, so callers must check for emptiness themselves.
bool Within(const Points& inner, const Points& outer) {
    return std::includes(outer.begin(), outer.end(), inner.begin(), inner.end());
}

struct Extent {
    int width = 0;
    int height = 0;
};

// Both end pixels count: x from 5 to 9 gives a width of 5.
Extent ExtentOf(const Points& points) {
    // The minimums start above and the maximums below any canvas coordinate, so the first point
    // replaces all four.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    for (auto [x, y] : points) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Without the test for empty, the starting values would give a negative extent instead of 0 x
    // 0.
    return points.empty() ? Extent{} : Extent{maxX - minX + 1, maxY - minY + 1};
}

class CaptionTest : public RenderTest {
protected:
    // The caption comes after CreatePlainButton, which sets it to an empty string.
    void CreateCaptionButton(bool newLook, const char* caption = "Hg") {
        CreatePlainButton(120, 40, newLook);
        SetColor("BackColor", kBack);
        SetColor("ForeColor", kFore);
        SetColor("ChiselColor", kChisel);
        Put("Caption", vx::Variant(caption));
    }
    // The ForeColor pixels of the plain caption, classic look, up: the text at rText itself.
    Points PlainCaption(const char* caption = "Hg") {
        CreateCaptionButton(false, caption);
        Points points = Paint()->PointsOf(kFore, kFace);
        // The points are a copy, so they outlive the button; letting go of it here leaves the
        // caller free to create its own.
        DestroyButton();
        return points;
    }
};

TEST_F(CaptionTest, ChiselPassesSitOnePixelApartInBothLooks) {
    const Points plain = PlainCaption();
    ASSERT_FALSE(plain.empty());
    // The offsets add up from three parts. The new look starts at (1, -1) and the classic look at
    // (0, 0); a pressed button adds (1, 1); the second pass adds another (1, 1), which is the
    // chisel when inset and the text when raised. New look, down, inset: the text is at (1, -1) +
    // (1, 1) = (2, 0) and the chisel at (3, 1).
    struct Case {
        const char* label;
        bool newLook;
        SHORT state;
        SHORT chisel;
        POINT chiselAt;  // offsets from the plain caption
        POINT foreAt;
    } cases[] = {
        {"classic up inset", false, 1, 1, {1, 1}, {0, 0}},
        {"classic up raised", false, 1, 2, {0, 0}, {1, 1}},
        {"classic down raised", false, 0, 2, {1, 1}, {2, 2}},
        {"classic down inset", false, 0, 1, {2, 2}, {1, 1}},
        {"new up inset", true, 1, 1, {2, 0}, {1, -1}},
        {"new up raised", true, 1, 2, {1, -1}, {2, 0}},
        {"new down inset", true, 0, 1, {3, 1}, {2, 0}},
    };
    for (const Case& test : cases) {
        CreateCaptionButton(test.newLook);
        Put("ButtonState", vx::Variant(test.state));
        Put("ChiselText", vx::Variant(test.chisel));
        auto c = Paint();
        const Points chisel = c->PointsOf(kChisel, kFace);
        // The text must be complete, so it has to be painted over the chisel. The chisel loses the
        // pixels the text covers and is only checked for lying within its shifted outline.
        EXPECT_EQ(c->PointsOf(kFore, kFace), Shifted(plain, test.foreAt.x, test.foreAt.y)) << test.label;
        EXPECT_FALSE(chisel.empty()) << test.label;
        EXPECT_TRUE(Within(chisel, Shifted(plain, test.chiselAt.x, test.chiselAt.y))) << test.label;
        DestroyButton();
    }
}

TEST_F(CaptionTest, DisabledCaptionIsOnePassInTheDisabledColour) {
    const Points plain = PlainCaption();
    // The lowered rows fit taking 0x40 from each component that has at least that much: 0xC0
    // becomes 0x80 and 0x40 becomes 0, while 0x30 and 0x20 are too small and stay.
    struct Case {
        COLORREF back;
        COLORREF disabled;
        COLORREF drawn;
    } cases[] = {
        {0x00C0C0C0, 0x00C0C0C0, 0x00808080},  // equal to BackColor: every component lowered
        {0x00203040, 0x00203040, 0x00203000},  // red 0x40 -> 0; green 0x30 and blue 0x20 stay
        {0x00C0C0C0, 0x00112233, 0x00112233},  // a different colour is used as it is
    };
    for (const Case& test : cases) {
        CreateCaptionButton(true);
        SetColor("BackColor", test.back);
        SetColor("DisabledColor", test.disabled);
        Put("ChiselText", vx::Variant(std::int16_t{1}));  // no chisel while disabled
        Put("Enabled", vx::Variant(false));
        auto c = Paint();
        // (1, -1) is where the new look puts the text of a raised button, so disabling does not
        // move it.
        EXPECT_EQ(c->PointsOf(test.drawn, kFace), Shifted(plain, 1, -1)) << std::hex << test.disabled;
        EXPECT_TRUE(c->PointsOf(kFore, kFace).empty());
        EXPECT_TRUE(c->PointsOf(kChisel, kFace).empty());
        DestroyButton();
    }
}

TEST_F(CaptionTest, TildesBreakLinesOnlyInMultiLineCaptions) {
    // A single letter is the unit that both layouts are measured against.
    const Extent letter = ExtentOf(PlainCaption("H"));
    struct Case {
        SHORT multiLine;
        bool twoLines;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const Case& test : cases) {
        CreateCaptionButton(false, "H~H");
        Put("MultiLine", vx::Variant(test.multiLine));
        const Extent drawn = ExtentOf(Paint()->PointsOf(kFore, kFace));
        if (test.twoLines) {
            // Two lines are taller than two letters because the line spacing leaves a gap between
            // them. The lines hold the same letter at the same x, so the width stays that of one.
            EXPECT_GT(drawn.height, 2 * letter.height) << test.multiLine;
            EXPECT_EQ(drawn.width, letter.width) << test.multiLine;
        } else {
            EXPECT_EQ(drawn.height, letter.height);
            EXPECT_GT(drawn.width, 2 * letter.width);  // the tilde is drawn between the letters
        }
        DestroyButton();
    }
}

}  // namespace
}  // namespace vxtest
