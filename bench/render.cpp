// Painting costs: OnDraw of three typical buttons, their layout passes, the derived disabled
// picture against a plain copy of the same bitmap, metafile rendering, and a floor of one fill of
// the button's pixels plus one copy of its picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "control/control.h"
#include "gdi/bitmap.h"
#include "gdi/blit.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"

namespace {

// The bits are a fixed scatter, so every run paints the same picture. The cast keeps the low 32
// bits of the product and the mask clears the top byte: pixel 0 is 0 and pixel 1 is 0x3779B1. The
// caller owns the bitmap.
HBITMAP MakeBitmap(int w, int h) {
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    return CreateBitmap(w, h, 1, 32, bits.data());
}

// A memory DC over a 32-bpp DIB of the button's size.
class Target {
public:
    Target(int w, int h) {
        dc_.CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        // The negative height makes the DIB top-down, with row 0 first in memory.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous_ = dc_.SelectObject(bitmap_);
    }
    ~Target() {
        // A bitmap must not be deleted while it is selected into a DC, so the earlier one goes
        // back first; dc_ itself is destroyed after this body.
        dc_.SelectObject(previous_);
        DeleteObject(bitmap_);
    }
    CDC* Dc() { return &dc_; }

private:
    CDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

enum class Look { newLook, classic, chiseled };

struct Button {
    // OnResetState comes first, so the settings below lie on top of the defaults. They are written
    // straight to the fields, without the setters, and so RecalcLayout has to be called once they
    // are all in place.
    explicit Button(Look look) {
        control = new CVXCmdCtrl;
        control->OnResetState();
        width = look == Look::chiseled ? 160 : 120;
        height = look == Look::chiseled ? 60 : 40;
        control->SetControlSize(width, height);
        // Replaces the choice the constructor made from the system version, so the look measured
        // does not depend on the machine.
        control->bNewLook = look == Look::newLook;
        if (look == Look::chiseled) {
            control->SetText("First line~second line~third");
            control->nMultiLine = 1;
            control->nChiselText = 1;
        } else {
            control->SetText("&Next");
            // TRUE hands the new bitmap over to the picture, so nothing here deletes it.
            control->picPicture.CreateFromBitmap(MakeBitmap(32, 32), nullptr, TRUE);
        }
        if (look == Look::classic) {
            control->nBevelWidth = 4;
            control->nBorderStyle = 1;
        }
        control->RecalcLayout();
        // Set after the layout pass so that the pass cannot replace it. It centres the 32 x 32
        // picture in the 120 x 40 button: (120 - 32) / 2 = 44 and (40 - 32) / 2 = 4, the same
        // place the floor benchmark copies to.
        if (look != Look::chiseled) control->rPic = {44, 4, 32, 32};
    }
    ~Button() { control->ExternalRelease(); }
    CVXCmdCtrl* control;
    int width;
    int height;
};

void PaintButton(benchmark::State& state, Look look) {
    Button button(look);
    Target target(button.width, button.height);
    // Passed both as the bounds and as the invalid area, so each pass draws the whole button.
    const RECT bounds{0, 0, button.width, button.height};
    for (auto _ : state) button.control->OnDraw(target.Dc(), bounds, bounds);
}

void LayOutButton(benchmark::State& state, Look look) {
    Button button(look);
    for (auto _ : state) button.control->RecalcLayout();
}

void BM_OnDraw_NewLook(benchmark::State& state) { PaintButton(state, Look::newLook); }
void BM_OnDraw_ClassicBevel4Rounded(benchmark::State& state) { PaintButton(state, Look::classic); }
void BM_OnDraw_ChiseledThreeLines(benchmark::State& state) { PaintButton(state, Look::chiseled); }
void BM_RecalcLayout_NewLook(benchmark::State& state) { LayOutButton(state, Look::newLook); }
void BM_RecalcLayout_Classic(benchmark::State& state) { LayOutButton(state, Look::classic); }
void BM_RecalcLayout_ChiseledThreeLines(benchmark::State& state) { LayOutButton(state, Look::chiseled); }

void BM_MakeDisabledPicture_256(benchmark::State& state) {
    Button button(Look::newLook);
    // Takes the place of the 32 x 32 picture, so the work covers as many pixels as
    // BM_PlainCopy_256.
    button.control->picPicture.CreateFromBitmap(MakeBitmap(256, 256), nullptr, TRUE);
    for (auto _ : state) button.control->MakeDisabledPicture();
}

// The same work without the checkerboard: two DCs, a compatible bitmap, one copy.
void BM_PlainCopy_256(benchmark::State& state) {
    HBITMAP source = MakeBitmap(256, 256);
    for (auto _ : state) {
        HDC a = CreateCompatibleDC(nullptr);
        HDC b = CreateCompatibleDC(nullptr);
        HGDIOBJ previousA = SelectObject(a, source);
        // The source must already be selected into a: a fresh memory DC holds a 1 x 1 monochrome
        // bitmap, and a bitmap made compatible with that would be monochrome too.
        HBITMAP copy = CreateCompatibleBitmap(a, 256, 256);
        HGDIOBJ previousB = SelectObject(b, copy);
        BitBlt(b, 0, 0, 256, 256, a, 0, 0, SRCCOPY);
        SelectObject(b, previousB);
        SelectObject(a, previousA);
        DeleteDC(b);
        DeleteDC(a);
        DeleteObject(copy);
    }
    DeleteObject(source);
}

void BM_OnDrawMetafile_NewLook(benchmark::State& state) {
    Button button(Look::newLook);
    // Twice the button's own 120 x 40 in each direction.
    const RECT bounds{0, 0, 240, 80};
    for (auto _ : state) {
        CDC metafile;
        metafile.Attach(CreateMetaFileA(nullptr));
        button.control->OnDrawMetafile(&metafile, bounds);
        // CloseMetaFile ends the DC and returns a metafile handle that needs its own delete.
        // Detach comes first so that the CDC no longer holds the closed DC when it is destroyed.
        DeleteMetaFile(CloseMetaFile(metafile.Detach()));
    }
}

// The floor: one fill of a 120 x 40 32-bit buffer and one copy of a 32 x 32 picture.
void BM_Floor_Fill120x40_Copy32x32(benchmark::State& state) {
    std::vector<std::uint32_t> face(120 * 40);
    std::vector<std::uint32_t> picture(32 * 32, 0x123456);
    std::uint32_t color = 0xC0C0C0;
    for (auto _ : state) {
        // The colour changes on each pass, so no two fills in a row write the same values.
        std::fill(face.begin(), face.end(), color++);
        // The first row starts at index 4 * 120 + 44 = 524, and the last pixel of row 31 is at 35
        // * 120 + 75 = 4275, inside the 4800 of the face. Each row copies 32 * 4 = 128 bytes.
        for (int y = 0; y < 32; ++y) std::memcpy(&face[(4 + y) * 120 + 44], &picture[y * 32], 32 * 4);
        benchmark::DoNotOptimize(face.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Benchmarks run in the order of registration, so the floor is reported first and the plain copy
// stands right before the disabled picture it is compared with.
BENCHMARK(BM_Floor_Fill120x40_Copy32x32);
BENCHMARK(BM_OnDraw_NewLook);
BENCHMARK(BM_OnDraw_ClassicBevel4Rounded);
BENCHMARK(BM_OnDraw_ChiseledThreeLines);
BENCHMARK(BM_RecalcLayout_NewLook);
BENCHMARK(BM_RecalcLayout_Classic);
BENCHMARK(BM_RecalcLayout_ChiseledThreeLines);
BENCHMARK(BM_PlainCopy_256);
BENCHMARK(BM_MakeDisabledPicture_256);
BENCHMARK(BM_OnDrawMetafile_NewLook);
