// IPicture::Render on pixels: bitmaps at natural size, stretched and in part, icons through
// their mask. Expected pixels are those of the reference platform for the same calls.
#include <gtest/gtest.h>

#include "ole/picture.h"
#include "picture_fixtures.h"

namespace vx {
namespace {

using namespace test;

constexpr COLORREF Bg = 0x332211; // the 0x112233 background of the reference runs

ComPtr<IPicture> Load(const std::vector<BYTE>& bytes) {
    ComPtr<IPicture> picture;
    EXPECT_EQ(LoadPictureFromBytes(bytes, picture.Put()), S_OK);
    return picture;
}

// The whole picture upright, as the picture holder asks for it.
HRESULT RenderWhole(IPicture* picture, HDC dc, RECT r) {
    LONG w = 0, h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    return picture->Render(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, h, w, -h, nullptr);
}

// Rows of a 5 x 4 target, top first.
std::vector<COLORREF> Rows(std::initializer_list<std::vector<COLORREF>> rows) {
    std::vector<COLORREF> all;
    for (const auto& row : rows) all.insert(all.end(), row.begin(), row.end());
    return all;
}

TEST(PictureRender, BitmapsAtNaturalSizeAndStretched) {
    auto picture = Load(RgbBmp());
    {
        TargetDC target(5, 4, Bg);
        ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {1, 1, 4, 3}), S_OK);
        EXPECT_EQ(target.Pixels(), Rows({{Bg, Bg, Bg, Bg, Bg},
                                         {Bg, R, G, B, Bg},
                                         {Bg, W, K, Grey, Bg},
                                         {Bg, Bg, Bg, Bg, Bg}}));
    }
    {
        TargetDC target(8, 6, Bg);
        ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {1, 1, 7, 5}), S_OK);
        const std::vector<COLORREF> top = {Bg, R, R, G, G, B, B, Bg};
        const std::vector<COLORREF> bottom = {Bg, W, W, K, K, Grey, Grey, Bg};
        const std::vector<COLORREF> clear(8, Bg);
        EXPECT_EQ(target.Pixels(), Rows({clear, top, top, bottom, bottom, clear}));
    }
}

TEST(PictureRender, ASourceRectangleSelectsPartOfTheBitmap) {
    auto picture = Load(RgbBmp());
    LONG w = 0, h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    TargetDC target(5, 4, Bg);
    // Half the width in HIMETRIC (39 of 79) is one whole pixel column of the three.
    ASSERT_EQ(picture->Render(target.Get(), 0, 0, 4, 4, 0, h, w / 2, -h, nullptr), S_OK);
    EXPECT_EQ(target.Pixels(), Rows({{R, R, R, R, Bg}, {R, R, R, R, Bg}, {W, W, W, W, Bg}, {W, W, W, W, Bg}}));
}

TEST(PictureRender, IconsAreDrawnThroughTheirMask) {
    auto picture = Load(QuarterIcon(4));
    TargetDC target(6, 5, Bg);
    ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {1, 1, 5, 5}), S_OK);
    EXPECT_EQ(target.Pixels(), Rows({{Bg, Bg, Bg, Bg, Bg, Bg},
                                     {Bg, Bg, Bg, B, B, Bg},
                                     {Bg, Bg, Bg, B, B, Bg},
                                     {Bg, R, R, B, B, Bg},
                                     {Bg, R, R, B, B, Bg}}));
}

TEST(PictureRender, IconsScaleToTheTarget) {
    auto picture = Load(QuarterIcon(2));
    TargetDC target(4, 4, Bg);
    ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {0, 0, 4, 4}), S_OK);
    EXPECT_EQ(target.Pixels(), Rows({{Bg, Bg, B, B}, {Bg, Bg, B, B}, {R, R, B, B}, {R, R, B, B}}));
}

// The reference metafile's 4 x 3 DIB: red, green, blue, white / yellow, cyan, magenta, black /
// grey, maroon, green, navy; its box is 8 x 6 units.
constexpr COLORREF Y = 0x00FFFF, C = 0xFFFF00, M = 0xFF00FF, Maroon = 0x000080, DarkGreen = 0x008000,
                   Navy = 0x800000;

TEST(PictureRender, MetafilesArePlayedIntoTheTargetRectangle) {
    auto picture = Load(ReadTestFile("wine_stretchdib_8x6.wmf"));
    {
        TargetDC target(8, 6, Bg);
        ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {1, 1, 7, 5}), S_OK);
        const std::vector<COLORREF> clear(8, Bg);
        EXPECT_EQ(target.Pixels(), Rows({clear,
                                         {Bg, R, R, G, B, B, W, Bg},
                                         {Bg, Y, Y, C, M, M, K, Bg},
                                         {Bg, Y, Y, C, M, M, K, Bg},
                                         {Bg, Grey, Grey, Maroon, DarkGreen, DarkGreen, Navy, Bg},
                                         clear}));
    }
    {
        // Where the caller's own origin is moved, the picture moves with it.
        TargetDC target(6, 4, Bg);
        SetViewportOrgEx(target.Get(), 2, 1, nullptr);
        ASSERT_EQ(RenderWhole(picture.Get(), target.Get(), {0, 0, 4, 3}), S_OK);
        POINT origin{};
        GetViewportOrgEx(target.Get(), &origin);
        EXPECT_EQ(origin.x, 2);
        EXPECT_EQ(GetMapMode(target.Get()), MM_TEXT);
        SetViewportOrgEx(target.Get(), 0, 0, nullptr); // Pixels() reads at logical positions
        EXPECT_EQ(target.Pixels(), Rows({{Bg, Bg, Bg, Bg, Bg, Bg},
                                         {Bg, Bg, R, G, B, W},
                                         {Bg, Bg, Y, C, M, K},
                                         {Bg, Bg, Grey, Maroon, DarkGreen, Navy}}));
    }
}

TEST(PictureRender, EmptyPicturesDrawNothingAndEnhancedMetafilesAreNotPlayed) {
    ComPtr<IPicture> empty;
    PICTDESC none{sizeof(PICTDESC), static_cast<UINT>(PICTYPE_NONE), {}};
    ASSERT_EQ(OleCreatePictureIndirect(&none, IID_IPicture, TRUE, empty.PutVoid()), S_OK);
    TargetDC target(3, 3, Bg);
    EXPECT_EQ(RenderWhole(empty.Get(), target.Get(), {0, 0, 3, 3}), S_OK);
    EXPECT_EQ(target.Pixels(), std::vector<COLORREF>(9, Bg));

    auto emf = Load(ReadTestFile("wine_fill_2540x1270.emf"));
    EXPECT_EQ(RenderWhole(emf.Get(), target.Get(), {0, 0, 3, 3}), E_NOTIMPL);
    EXPECT_EQ(RenderWhole(emf.Get(), nullptr, {0, 0, 3, 3}), E_INVALIDARG);
}

} // namespace
} // namespace vx
