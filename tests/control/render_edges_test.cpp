// The edges of both looks on pixels: new-look rings, classic border corners, command and
// button-bar bevels.
#include <algorithm>

#include "gdi/syscolors.h"
#include "ole/dispids.h"
#include "render_fixture.h"

namespace vxtest {
namespace {

constexpr COLORREF kBack = 0x00303030;
constexpr COLORREF kLight = 0x00F0E0D0;
constexpr COLORREF kShade = 0x00605040;
constexpr COLORREF kBorder = 0x00102030;
constexpr COLORREF kAmbient = 0x000080FF;

class EdgesTest : public RenderTest {
protected:
    void CreateColoredButton(int width, int height, bool newLook) {
        CreatePlainButton(width, height, newLook);
        SetColor("BackColor", kBack);
        SetColor("LightColor", kLight);
        SetColor("ShadeColor", kShade);
        SetColor("BorderColor", kBorder);
        site->SetAmbient(DISPID_AMBIENT_BACKCOLOR, vx::Variant(static_cast<std::int32_t>(kAmbient)));
    }
};

// The colours of one ring at inset `d`: left and top strokes, right and bottom strokes, and the
// two corners that the later strokes overwrite.
struct Ring {
    COLORREF left, top, right, bottom, topRight, bottomLeft;
};

void ExpectRing(const Canvas& c, int d, const Ring& ring, const std::string& label) {
    const int r = c.Width() - 1 - d;
    const int b = c.Height() - 1 - d;
    const int midY = c.Height() / 2;
    const int midX = c.Width() / 2;
    EXPECT_EQ(c.At(d, midY), ring.left) << label << " ring " << d << " left";
    EXPECT_EQ(c.At(midX, d), ring.top) << label << " ring " << d << " top";
    EXPECT_EQ(c.At(r, midY), ring.right) << label << " ring " << d << " right";
    EXPECT_EQ(c.At(midX, b), ring.bottom) << label << " ring " << d << " bottom";
    EXPECT_EQ(c.At(r, d), ring.topRight) << label << " ring " << d << " top-right";
    EXPECT_EQ(c.At(d, b), ring.bottomLeft) << label << " ring " << d << " bottom-left";
}

TEST_F(EdgesTest, NewLookRingsFollowStateAndFocusFrame) {
    const COLORREF light3d = GetSysColor(COLOR_3DLIGHT);
    const Ring up{kLight, kLight, kBorder, kBorder, kBorder, kBorder};
    const Ring upInner{light3d, light3d, kShade, kShade, kShade, kShade};
    const Ring shade{kShade, kShade, kShade, kShade, kShade, kShade};
    const Ring border{kBorder, kBorder, kBorder, kBorder, kBorder, kBorder};
    const Ring face{kBack, kBack, kBack, kBack, kBack, kBack};
    struct Case {
        const char* label;
        SHORT state;
        bool displayAsDefault;
        bool mouseFocus;
        SHORT style;
        bool enabled;
        std::vector<Ring> rings;  // from the outermost pixel inwards
    } cases[] = {
        {"up", 1, false, true, 0, true, {up, upInner, face}},
        {"down", 0, false, true, 0, true, {shade, face}},
        {"default button", 1, true, true, 0, true, {border, up, upInner, face}},
        {"default button down", 0, true, true, 0, true, {border, shade, face}},
        {"default without MouseFocus", 1, true, false, 0, true, {up, upInner, face}},
        {"default button bar", 1, true, true, 1, true, {up, upInner, face}},
        {"default disabled", 1, true, true, 0, false, {up, upInner, face}},
    };
    for (const Case& test : cases) {
        CreateColoredButton(20, 20, true);
        site->SetAmbient(DISPID_AMBIENT_DISPLAYASDEFAULT, vx::Variant(test.displayAsDefault));
        Put("ButtonState", vx::Variant(test.state));
        Put("MouseFocus", vx::Variant(test.mouseFocus));
        Put("Style", vx::Variant(test.style));
        Put("Enabled", vx::Variant(test.enabled));
        auto canvas = Paint();
        for (std::size_t d = 0; d < test.rings.size(); ++d)
            ExpectRing(*canvas, static_cast<int>(d), test.rings[d], test.label);
        DestroyButton();
    }
}

TEST_F(EdgesTest, ClassicBorderCornersShowTheContainerWhenRounded) {
    struct Case {
        SHORT borderStyle;
        COLORREF corner;
        COLORREF edge;  // the outermost pixel halfway down the left side
    } cases[] = {
        {1, kAmbient, kBorder},
        {2, kBorder, kBorder},
        {0, kLight, kLight},  // no border: the bevel starts at the outermost pixel
    };
    for (const Case& test : cases) {
        CreateColoredButton(20, 16, false);
        Put("BorderStyle", vx::Variant(test.borderStyle));
        auto c = Paint();
        const std::string label = "BorderStyle " + std::to_string(test.borderStyle);
        EXPECT_EQ(c->At(0, 0), test.corner) << label;
        EXPECT_EQ(c->At(19, 15), test.borderStyle == 0 ? kShade : test.corner) << label;
        EXPECT_EQ(c->At(0, 8), test.edge) << label;
        DestroyButton();
    }
}

TEST_F(EdgesTest, ClassicFocusFrameDoublesTheBorder) {
    CreateColoredButton(20, 16, false);
    site->SetAmbient(DISPID_AMBIENT_DISPLAYASDEFAULT, vx::Variant(true));
    auto c = Paint();
    EXPECT_EQ(c->At(1, 8), kBorder);
    EXPECT_EQ(c->At(18, 8), kBorder);
    EXPECT_EQ(c->At(2, 8), kLight);  // the bevel moves in by one
}

TEST_F(EdgesTest, PressedClassicButtonKeepsWhatTheRingInsideTheBorderHeld) {
    CreateColoredButton(20, 16, false);
    Put("ButtonState", vx::Variant(std::int16_t{0}));
    Put("BevelWidth", vx::Variant(std::int16_t{4}));
    auto c = Paint();
    EXPECT_EQ(c->At(1, 8), kShade);  // one shade line on the left, just inside the border ...
    EXPECT_EQ(c->At(10, 1), kShade);  // ... and one on top
    EXPECT_EQ(c->At(2, 8), kBack);  // and no more
    EXPECT_EQ(c->At(10, 2), kBack);
    // Nothing reaches the right and bottom of that ring: it keeps what the DC held.
    EXPECT_EQ(c->At(18, 8), kUnpainted);
    EXPECT_EQ(c->At(10, 14), kUnpainted);
    EXPECT_EQ(c->At(17, 8), kBack);
}

TEST_F(EdgesTest, CommandBevelStopsWhenItsRectangleIsEmpty) {
    CreateColoredButton(12, 12, false);
    Put("BorderStyle", vx::Variant(std::int16_t{0}));
    Put("BevelWidth", vx::Variant(std::int16_t{10}));
    auto c = Paint();
    // Six rings fill the button; a seventh ring onwards would draw mirrored strokes over them.
    // In ring k the right column and bottom row are drawn last, in shade.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const int k = std::min({x, y, 11 - x, 11 - y});
            const COLORREF expected = (x == 11 - k || y == 11 - k) ? kShade : kLight;
            EXPECT_EQ(c->At(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(EdgesTest, ButtonBarBevels) {
    struct Case {
        SHORT state;
        std::vector<std::pair<int, COLORREF>> fromLeft;   // columns at y = 5
        std::vector<std::pair<int, COLORREF>> fromRight;  // columns counted from the right edge
    } cases[] = {
        {1, {{0, kLight}, {1, kBack}}, {{0, kShade}, {1, kShade}, {2, kBack}}},
        {0, {{0, kShade}, {1, kShade}, {2, kBack}}, {{0, kBack}}},
    };
    for (const Case& test : cases) {
        CreateColoredButton(20, 12, false);
        Put("BorderStyle", vx::Variant(std::int16_t{0}));
        Put("Style", vx::Variant(std::int16_t{1}));
        Put("BevelWidth", vx::Variant(std::int16_t{6}));  // a button bar ignores it
        Put("ButtonState", vx::Variant(test.state));
        auto c = Paint();
        for (auto [x, color] : test.fromLeft) {
            EXPECT_EQ(c->At(x, 5), color) << "state " << test.state << " column " << x;
            EXPECT_EQ(c->At(10, x), color) << "state " << test.state << " row " << x;
        }
        for (auto [x, color] : test.fromRight) {
            EXPECT_EQ(c->At(19 - x, 5), color) << "state " << test.state << " column -" << x;
            EXPECT_EQ(c->At(10, 11 - x), color) << "state " << test.state << " row -" << x;
        }
        DestroyButton();
    }
}

}  // namespace
}  // namespace vxtest
