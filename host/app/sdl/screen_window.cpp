/*
 * Opens an SDL window for one composed top-level window and copies the compositor's picture to it.
 * The picture travels from the compositor's image into a streaming texture, and from there to the
 * screen. Present uploads only the changed areas while the size holds, and rebuilds the texture
 * when it does not. Expose draws the texture again without touching the picture. SdlVideo must
 * have succeeded before a window is opened and must outlive it.
 */
#include "app/sdl/screen_window.h"

#include <cstdlib>

#include "window/window.h"

namespace vxhost {

SdlVideo::SdlVideo() {
    // With an X display at hand, SDL need not probe for others first (which only complains).
    if (std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlVideo::~SdlVideo() {
    // SDL counts the starts of a subsystem, so only a successful start may be paired with a quit.
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

std::string TitleOf(HWND window) {
    // A title longer than 255 characters is cut, as the last byte holds the terminator.
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

Uint32 FlagsOf(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::form: return SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    case ScreenKind::dialog: return SDL_WINDOW_SHOWN;
    case ScreenKind::popup:
        return SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR |
               SDL_WINDOW_ALWAYS_ON_TOP;
    }
    return SDL_WINDOW_SHOWN;
}

}  // namespace

// Each step needs the one before it. A failure leaves the later pointers null, so texture_ alone
// tells ok() whether everything worked.
ScreenWindow::ScreenWindow(HWND root, SDL_Point where, ScreenKind kind, const ScreenWindow* owner) : compositor_(root) {
    window_.reset(SDL_CreateWindow(TitleOf(root).c_str(), where.x, where.y, compositor_.image().Width(),
                                   compositor_.image().Height(), FlagsOf(kind)));
    if (!window_) return;
    if (kind == ScreenKind::dialog && owner) SDL_SetWindowModalFor(window_.get(), owner->window_.get());
    // The pictures are small and change in small areas: SDL's software renderer shows them
    // without loading the system's graphics drivers.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (renderer_) MakeTexture();
}

bool ScreenWindow::MakeTexture() {
    // Present compares the picture with this size to notice that it needs a new texture. The
    // format takes four bytes a pixel, which the pitch of Width() * 4 relies on.
    textureSize_ = {compositor_.image().Width(), compositor_.image().Height()};
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     textureSize_.x, textureSize_.y));
    return texture_ != nullptr;
}

SDL_Rect ScreenWindow::Placement() const {
    SDL_Rect placement{};
    SDL_GetWindowPosition(window_.get(), &placement.x, &placement.y);
    SDL_GetWindowSize(window_.get(), &placement.w, &placement.h);
    return placement;
}

SDL_Point ScreenWindow::DesktopPoint(POINT screen) const {
    const SDL_Rect placement = Placement();
    const POINT origin = compositor_.origin();
    // With the window at (400, 300) and the picture's origin at (100, 50), the point (110, 70)
    // lands at (410, 320).
    return {placement.x + screen.x - origin.x, placement.y + screen.y - origin.y};
}

void ScreenWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

void ScreenWindow::MoveTo(SDL_Point where) {
    const SDL_Rect placement = Placement();
    if (placement.x != where.x || placement.y != where.y) SDL_SetWindowPosition(window_.get(), where.x, where.y);
}

bool ScreenWindow::Present(const std::vector<RECT>& areas) {
    const vx::Surface& image = compositor_.image();
    // A new texture has no defined content, so the whole picture is uploaded and `areas` is
    // ignored.
    if (image.Width() != textureSize_.x || image.Height() != textureSize_.y) {
        if (!MakeTexture()) return false;
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        // When the user sized the window, it already matches the picture; asking again would only
        // cause another resize.
        if (width != image.Width() || height != image.Height()) SDL_SetWindowSize(window_.get(), image.Width(), image.Height());
        SDL_UpdateTexture(texture_.get(), nullptr, image.Row(0), image.Width() * 4);
        Expose();
        return true;
    }
    if (areas.empty()) return true;
    for (const RECT& area : areas) {
        // A RECT's right and bottom lie outside it, so {10, 20, 30, 25} becomes x 10, y 20, width
        // 20, height 5.
        const SDL_Rect rect = {area.left, area.top, area.right - area.left, area.bottom - area.top};
        // The source starts at the area's first pixel, but the pitch stays that of a full picture
        // row, so each step down lands in the same column.
        SDL_UpdateTexture(texture_.get(), &rect, image.Row(area.top) + area.left, image.Width() * 4);
    }
    Expose();
    return true;
}

void ScreenWindow::Expose() {
    // The whole texture is copied even after a small change, because SDL does not promise to keep
    // the back buffer's content after a present.
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace vxhost
