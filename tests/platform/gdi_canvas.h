// A memory DC over a 32-bpp top-down DIB section, for pixel assertions in GDI tests.
#pragma once

#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/objects.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx::test {

// GDI calls through Dc() and direct access through Pixels() reach the same memory, so a test can
// seed pixels, draw, and read the result back with Px, Dump or PointsOf. The canvas owns its DC
// and bitmap.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = 0xFFFFFF) : width_(width), height_(height)
    {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        // The negative height puts row 0 first in memory, and 32-bit rows need no padding, so
        // pixel (x, y) is at y * width + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels_ = static_cast<std::uint32_t*>(bits);
        previous_ = SelectObject(dc_, bitmap_);
        Fill(fill);
    }
    ~Canvas()
    {
        // A bitmap still selected into a DC cannot be deleted, so the earlier one goes back first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] HDC Dc() const { return dc_; }
    [[nodiscard]] HBITMAP Bitmap() const { return bitmap_; }
    // 0xRRGGBB, the order of the reference dumps.
    [[nodiscard]] std::uint32_t Px(int x, int y) const { return pixels_[y * width_ + x] & 0xFFFFFF; }
    std::uint32_t* Pixels() { return pixels_; }

    // Takes a COLORREF, whose low byte is red, whereas Px and Dump give red first: RGB(0x11, 0x22,
    // 0x33) is 0x332211 here and dumps as 112233.
    void Fill(COLORREF color)
    {
        const RECT all{0, 0, width_, height_};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }

    // The points in the rectangle whose pixel has the colour.
    [[nodiscard]] std::vector<std::pair<int, int>> PointsOf(std::uint32_t rgb, RECT area) const
    {
        std::vector<std::pair<int, int>> points;
        // Right and bottom are exclusive: {0, 0, 4, 4} covers 16 points. The area must lie within
        // the canvas, as Px does no bounds check.
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Px(x, y) == rgb) {
                    points.emplace_back(x, y);
                }
            }
        }
        return points;
    }

    // Rows of a region as "RRGGBB RRGGBB | ..." for readable failures.
    [[nodiscard]] std::string Dump(int x0, int y0, int w, int h) const
    {
        std::string out;
        // Px masks to 24 bits, so six digits and the terminator fit.
        char buf[8];
        for (int y = y0; y < y0 + h; ++y) {
            if (y != y0) {
                out += " | ";
            }
            for (int x = x0; x < x0 + w; ++x) {
                std::snprintf(buf, sizeof buf, "%06X", Px(x, y));
                out += (x == x0 ? "" : " ");
                out += buf;
            }
        }
        return out;
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    // Points into bitmap_'s own storage and is invalid once that is deleted.
    std::uint32_t* pixels_ = nullptr;
};

// A solid brush that deletes itself.
class Brush {
public:
    explicit Brush(COLORREF color) : brush_(CreateSolidBrush(color)) {}
    ~Brush() { DeleteObject(brush_); }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    // The handle is only lent: select another brush into the DC before this object goes.
    operator HBRUSH() const { return brush_; }

private:
    HBRUSH brush_;
};

} // namespace vx::test
