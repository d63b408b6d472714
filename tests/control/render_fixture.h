// Painting tests: a button in the fake container, painted into a memory DC over a 32-bpp DIB,
// and pictures made from known pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "button_fixture.h"
#include "framework/cdc.h"
#include "ole/picture.h"

namespace vxtest {

// What nothing painted: a colour no property uses.
inline constexpr COLORREF kUnpainted = 0x00FF00FF;

// A memory DC over a top-down 32-bpp DIB section of width x height, filled with `fill`.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = kUnpainted);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC* Dc() { return &dc_; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // The pixel as a COLORREF (0x00BBGGRR).
    [[nodiscard]] COLORREF At(int x, int y) const;
    // Every point with exactly that colour, in the whole canvas or in `area`.
    [[nodiscard]] std::set<std::pair<int, int>> PointsOf(COLORREF color) const;
    [[nodiscard]] std::set<std::pair<int, int>> PointsOf(COLORREF color, const RECT& area) const;

private:
    int width_;
    int height_;
    CDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
};

// A bitmap picture of the given rows of COLORREFs (the picture owns its bitmap).
ComPtr<IPictureDisp> MakeBitmapPicture(const std::vector<std::vector<COLORREF>>& rows);
ComPtr<IPictureDisp> MakeEmptyPicture();
ComPtr<IPictureDisp> MakeIconPicture();
// The pixels of a bitmap picture, row by row.
std::vector<std::vector<COLORREF>> PicturePixels(IPictureDisp* picture);
SHORT KindOf(const vx::Variant& picture);

class RenderTest : public ButtonTest {
protected:
    // A button of that size without caption, in the look asked for.
    void CreatePlainButton(int width, int height, bool newLook);
    // Lets go of the button, so that a table of cases can make one per case.
    void DestroyButton();
    void SetColor(const char* property, COLORREF color);
    // Paints the button into a new canvas of its size with bounds at the canvas origin.
    std::unique_ptr<Canvas> Paint();
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vxtest
