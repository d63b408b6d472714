// One of the host's windows on the user's desktop: an SDL window showing the composed picture
// of one top-level window of ours (the form, or a modal dialog over it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/compositor.h"

namespace vxhost {

// SDL's video, for as long as the host shows windows.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

class ScreenWindow {
public:
    // Opens the window at `where` on the desktop (SDL_WINDOWPOS_CENTERED allowed), the size of
    // `root`, titled with its text; `modalFor`, when given, is the window it is a dialog of
    // (the user can size a window that is no dialog). Check ok(): SDL_GetError() says why it
    // failed.
    ScreenWindow(HWND root, SDL_Point where, const ScreenWindow* modalFor = nullptr);

    [[nodiscard]] bool ok() const { return texture_ != nullptr; }
    [[nodiscard]] Uint32 id() const { return SDL_GetWindowID(window_.get()); }
    [[nodiscard]] HWND root() const { return compositor_.root(); }
    [[nodiscard]] SDL_Window* sdl() const { return window_.get(); }
    Compositor& compositor() { return compositor_; }
    // The window's place on the desktop.
    [[nodiscard]] SDL_Rect Placement() const;

    void SetTitle(const std::string& title);
    // Takes the root's new size: the picture is composed afresh. False when SDL fails.
    bool Resize();
    // Shows the picture's `areas` that changed.
    void Present(const std::vector<RECT>& areas);
    // Shows the whole picture again (the desktop uncovered the window).
    void Expose();

private:
    bool MakeTexture();

    template <class T, void (*Free)(T*)>
    struct SdlFree {
        void operator()(T* p) const { Free(p); }
    };
    using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_Window, SDL_DestroyWindow>>;
    using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree<SDL_Renderer, SDL_DestroyRenderer>>;
    using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_Texture, SDL_DestroyTexture>>;

    Compositor compositor_;
    WindowPtr window_;
    RendererPtr renderer_;
    TexturePtr texture_;
};

}  // namespace vxhost
