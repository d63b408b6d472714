// One of the host's windows on the user's desktop: an SDL window showing the composed picture
// of one top-level window of ours (the form, a modal dialog over it, or a popup: a tooltip, a
// drop list), at its size.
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

enum class ScreenKind {
    form,    // the user can size it
    dialog,  // modal for its owner's window
    popup,   // no frame, never in a task bar, above the others
};

class ScreenWindow {
public:
    // Opens the window at `where` on the desktop (SDL_WINDOWPOS_CENTERED allowed), the size of
    // `root`, titled with its text; a dialog is modal for `owner`'s window. Check ok():
    // SDL_GetError() says why it failed.
    ScreenWindow(HWND root, SDL_Point where, ScreenKind kind, const ScreenWindow* owner = nullptr);

    [[nodiscard]] bool ok() const { return texture_ != nullptr; }
    [[nodiscard]] Uint32 id() const { return SDL_GetWindowID(window_.get()); }
    [[nodiscard]] HWND root() const { return compositor_.root(); }
    [[nodiscard]] SDL_Window* sdl() const { return window_.get(); }
    Compositor& compositor() { return compositor_; }
    // The window's place on the desktop.
    [[nodiscard]] SDL_Rect Placement() const;
    // Where on the desktop a point of our screen lies, seen from this window.
    [[nodiscard]] SDL_Point DesktopPoint(POINT screen) const;

    void SetTitle(const std::string& title);
    void MoveTo(SDL_Point where);
    // Shows the picture's `areas` that changed; a picture of another size than before is
    // shown whole, the window taking its size. False when SDL fails.
    bool Present(const std::vector<RECT>& areas);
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
    SDL_Point textureSize_{};
};

}  // namespace vxhost
