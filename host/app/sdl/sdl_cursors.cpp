/*
 * Turns the cursor handles that windows set into SDL cursors and shows them. Show is the entry: it
 * skips a handle already showing, otherwise takes the cursor from its cache or has Make build it.
 * Make maps standard cursors by name to the desktop's shapes, and rebuilds the others pixel by
 * pixel from two drawings of the icon. The cache owns the SDL cursors, so the one on screen stays
 * valid while this object lives.
 */
#include "app/sdl/sdl_cursors.h"

#include <string>

#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/icon.h"
#include "gdi/objects.h"
#include "gdi/surface.h"
#include "window/cursor.h"

namespace vxhost {
namespace {

SDL_SystemCursor SystemCursorOf(const std::string& name) {
    static constexpr struct {
        const char* name;
        SDL_SystemCursor cursor;
    } kShapes[] = {
        {"IDC_IBEAM", SDL_SYSTEM_CURSOR_IBEAM},       {"IDC_WAIT", SDL_SYSTEM_CURSOR_WAIT},
        {"IDC_CROSS", SDL_SYSTEM_CURSOR_CROSSHAIR},   {"IDC_SIZE", SDL_SYSTEM_CURSOR_SIZEALL},
        {"IDC_SIZEALL", SDL_SYSTEM_CURSOR_SIZEALL},   {"IDC_SIZENWSE", SDL_SYSTEM_CURSOR_SIZENWSE},
        {"IDC_SIZENESW", SDL_SYSTEM_CURSOR_SIZENESW}, {"IDC_SIZEWE", SDL_SYSTEM_CURSOR_SIZEWE},
        {"IDC_SIZENS", SDL_SYSTEM_CURSOR_SIZENS},     {"IDC_NO", SDL_SYSTEM_CURSOR_NO},
        {"IDC_APPSTARTING", SDL_SYSTEM_CURSOR_WAITARROW},
    };
    for (const auto& shape : kShapes) {
        if (name == shape.name) return shape.cursor;
    }
    return SDL_SYSTEM_CURSOR_ARROW;  // IDC_ARROW, and IDC_UPARROW, IDC_ICON, IDC_HELP that SDL lacks
}

// The icon drawn over black and over white: where both show their background it is
// transparent; where they differ the screen would be inverted, shown here as black.
std::shared_ptr<vx::Surface> DrawnOver(HICON icon, SIZE size, COLORREF background) {
    auto surface = std::make_shared<vx::Surface>(size.cx, size.cy);
    HDC dc = vx::CreateSurfaceDC(surface, {0, 0}, {0, 0, size.cx, size.cy});
    const RECT all = {0, 0, size.cx, size.cy};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size, which is the
    // size of the surface.
    DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    DeleteDC(dc);
    return surface;
}

}  // namespace

// Returns null when SDL cannot create the cursor.
SdlCursors::CursorPtr SdlCursors::Make(HCURSOR cursor) const {
    const std::string name = vx::StandardCursorName(cursor);
    if (!name.empty()) return CursorPtr(SDL_CreateSystemCursor(SystemCursorOf(name)));
    const HICON icon = reinterpret_cast<HICON>(cursor);
    const SIZE size = vx::GetIconSize(icon);
    if (size.cx <= 0 || size.cy <= 0) return CursorPtr(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    const auto onBlack = DrawnOver(icon, size, 0x000000);
    const auto onWhite = DrawnOver(icon, size, 0xFFFFFF);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, size.cx, size.cy, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image) return nullptr;
    for (int y = 0; y < size.cy; ++y) {
        // The pitch is in bytes and may exceed the width times four, so the row is found by byte
        // arithmetic before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < size.cx; ++x) {
            const std::uint32_t black = onBlack->At(x, y);
            const std::uint32_t white = onWhite->At(x, y);
            // A red pixel reads 0xFF0000 in both drawings and becomes opaque 0xFFFF0000. An
            // inverting pixel reads white over black and black over white, so it falls to the last
            // case.
            if (black == 0x000000 && white == 0xFFFFFF) row[x] = 0;
            else if (black == white) row[x] = 0xFF000000 | black;
            else row[x] = 0xFF000000;
        }
    }
    // The hot spot stays at the top left corner if the icon gives no information.
    ICONINFO info = {};
    int hotX = 0;
    int hotY = 0;
    if (GetIconInfo(icon, &info)) {
        hotX = static_cast<int>(info.xHotspot);
        hotY = static_cast<int>(info.yHotspot);
        // GetIconInfo hands out copies of both bitmaps, which the caller must delete; a monochrome
        // icon has no colour bitmap.
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
    }
    CursorPtr made(SDL_CreateColorCursor(image, hotX, hotY));
    // SDL's cursor keeps its own copy of the pixels, so the surface can go whether or not the
    // cursor was made.
    SDL_FreeSurface(image);
    return made;
}

void SdlCursors::Show(HCURSOR cursor) {
    if (!cursor) cursor = LoadCursorA(nullptr, IDC_ARROW);
    // The host calls this once a frame, so the usual case must cost nothing. showing_ lets the
    // first call through whatever shown_ holds.
    if (showing_ && cursor == shown_) return;
    auto& made = made_[cursor];
    if (!made) made = Make(cursor);
    // If the cursor could not be made, the previous shape stays. The handle is still recorded
    // below, so the attempt is not repeated every frame, only after another cursor was shown.
    if (made) SDL_SetCursor(made.get());
    shown_ = cursor;
    showing_ = true;
}

}  // namespace vxhost
