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
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

std::string TitleOf(HWND window) {
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

}  // namespace

ScreenWindow::ScreenWindow(HWND root, SDL_Point where, const ScreenWindow* modalFor) : compositor_(root) {
    const Uint32 flags = SDL_WINDOW_SHOWN | (modalFor ? 0 : SDL_WINDOW_RESIZABLE);
    window_.reset(SDL_CreateWindow(TitleOf(root).c_str(), where.x, where.y, compositor_.image().Width(),
                                   compositor_.image().Height(), flags));
    if (!window_) return;
    if (modalFor) SDL_SetWindowModalFor(window_.get(), modalFor->window_.get());
    // The pictures are small and change in small areas: SDL's software renderer shows them
    // without loading the system's graphics drivers.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (renderer_) MakeTexture();
}

bool ScreenWindow::MakeTexture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     compositor_.image().Width(), compositor_.image().Height()));
    return texture_ != nullptr;
}

bool ScreenWindow::Resize() {
    compositor_ = Compositor(compositor_.root());
    return MakeTexture();
}

SDL_Rect ScreenWindow::Placement() const {
    SDL_Rect placement{};
    SDL_GetWindowPosition(window_.get(), &placement.x, &placement.y);
    SDL_GetWindowSize(window_.get(), &placement.w, &placement.h);
    return placement;
}

void ScreenWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

void ScreenWindow::Present(const std::vector<RECT>& areas) {
    if (areas.empty()) return;
    const vx::Surface& image = compositor_.image();
    for (const RECT& area : areas) {
        const SDL_Rect rect = {area.left, area.top, area.right - area.left, area.bottom - area.top};
        SDL_UpdateTexture(texture_.get(), &rect, image.Row(area.top) + area.left, image.Width() * 4);
    }
    Expose();
}

void ScreenWindow::Expose() {
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace vxhost
