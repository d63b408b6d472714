// Shared pieces of the picture tests: a 32-bit drawing target and picture files made in memory.
#pragma once

#include <vector>

#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/image/bmp_file.h"
#include "gdi/image/ico_file.h"
#include "gdi/objects.h"
#include "image_fixtures.h"
#include "ole/picture.h"

namespace vx::test {

// A memory DC over a width x height 32-bit bitmap filled with one colour.
class TargetDC {
public:
    TargetDC(int width, int height, COLORREF fill) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
        previous_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(fill);
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~TargetDC() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    TargetDC(const TargetDC&) = delete;
    TargetDC& operator=(const TargetDC&) = delete;

    [[nodiscard]] HDC Get() const { return dc_; }
    // Every pixel, top row first.
    [[nodiscard]] std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) pixels.push_back(GetPixel(dc_, x, y) & 0xFFFFFF);
        }
        return pixels;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

constexpr COLORREF R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, W = 0xFFFFFF, K = 0, Grey = 0x808080;

// The 3 x 2 bitmap of the reference runs: red, green, blue over white, black, grey.
inline std::vector<BYTE> RgbBmp() { return EncodeBmp(ImageOf(3, 2, {R, G, B, W, K, Grey}), 24); }

// A size x size icon: left half red, right half blue, its top-left quarter transparent (black
// underneath, as icon editors leave it).
inline std::vector<BYTE> QuarterIcon(LONG size) {
    std::vector<COLORREF> colors;
    std::vector<BYTE> mask;
    for (LONG y = 0; y < size; ++y) {
        for (LONG x = 0; x < size; ++x) {
            const bool clear = x < size / 2 && y < size / 2;
            mask.push_back(clear ? 1 : 0);
            colors.push_back(clear ? K : (x < size / 2 ? R : B));
        }
    }
    return EncodeIco(ImageOf(size, size, colors), mask);
}

} // namespace vx::test
