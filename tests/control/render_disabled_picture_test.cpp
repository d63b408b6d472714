// The derived disabled picture of a picture wider than a few pixels: the checkerboard keeps its
// phase across the whole row and from one row to the next, to the last pixel of each.
#include "ole/picture.h"
#include "render_fixture.h"

namespace vxtest {
namespace {

constexpr COLORREF kBack = 0x00102030;

class DisabledPictureTest : public RenderTest {
protected:
    void SetUp() override {
        CreatePlainButton(40, 30, true);
        SetColor("BackColor", kBack);
        Get("PictureDisabled");  // an empty one, which a bitmap Picture then replaces
    }
};

TEST_F(DisabledPictureTest, EveryPixelWithEvenCoordinateSumTakesBackColorAcrossWideRows) {
    for (int width : {8, 11, 19}) {
        SCOPED_TRACE(width);
        std::vector<std::vector<COLORREF>> pixels(3, std::vector<COLORREF>(static_cast<std::size_t>(width)));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) pixels[y][x] = RGB(x * 10, y * 40, 200);
        ComPtr<IPictureDisp> picture = MakeBitmapPicture(pixels);
        ASSERT_EQ(Put("Picture", vx::Variant(static_cast<IDispatch*>(picture.Get()))).hr, S_OK);
        vx::Variant held = Get("PictureDisabled");
        ASSERT_EQ(held.Get()->vt, VT_DISPATCH);
        ComPtr<IPictureDisp> derived;
        held.Get()->pdispVal->QueryInterface(IID_IPictureDisp, derived.PutVoid());
        auto expected = pixels;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                if ((x + y) % 2 == 0) expected[y][x] = kBack;
        EXPECT_EQ(PicturePixels(derived.Get()), expected);
    }
}

}  // namespace
}  // namespace vxtest
