#include "app/sdl/window_host.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "app/compositor.h"
#include "app/design_surface.h"
#include "app/frame.h"
#include "app/input_router.h"
#include "app/sdl/key_map.h"
#include "app/sdl/sdl_cursors.h"
#include "ole/object.h"
#include "system/clock.h"
#include "system/file_io.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/timer.h"

namespace vxhost {
namespace {

constexpr int kDesignKey = 0x7B;  // F12
constexpr Uint32 kLongestWait = 250;  // ms; the loop wakes at least this often

// SDL's video, for as long as the host shows a window.
class SdlVideo {
public:
    SdlVideo() {
        // With an X display at hand, SDL need not probe for others first (which only complains).
        if (std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~SdlVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

template <class T, void (*Free)(T*)>
struct SdlFree {
    void operator()(T* p) const { Free(p); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_Texture, SDL_DestroyTexture>>;

UINT ButtonMessage(Uint8 button, bool down, bool twice) {
    const UINT base = button == SDL_BUTTON_RIGHT ? WM_RBUTTONDOWN : button == SDL_BUTTON_MIDDLE ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    // Each button's messages come as DOWN, UP, DBLCLK in a row.
    return down ? (twice ? base + 2 : base) : base + 1;
}

vx::InputKeys ButtonKey(Uint8 button) {
    return button == SDL_BUTTON_RIGHT ? vx::kRightButton : button == SDL_BUTTON_MIDDLE ? vx::kMiddleButton : vx::kLeftButton;
}

class WindowHost {
public:
    WindowHost(RunningForm& form, const WindowHostOptions& options, SDL_Window* window, SDL_Renderer* renderer,
               SDL_Texture* texture)
        : form_(form), options_(options), window_(window), renderer_(renderer), texture_(texture),
          compositor_(form.properties().size.cx, form.properties().size.cy), router_(form), design_(form) {}

    void Run() {
        while (running_) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(WaitTime()))) {
                Handle(event);
                while (running_ && SDL_PollEvent(&event)) Handle(event);
            }
            if (!DeliverQueuedMessages()) running_ = false;
            Show(PaintFrame(compositor_, form_.userMode() ? nullptr : &design_));
            cursors_.Show(GetCursor());
        }
    }

private:
    // Until the next timer falls due, at most kLongestWait.
    Uint32 WaitTime() const {
        const auto deadline = vx::NextTimerDeadline();
        if (!deadline) return kLongestWait;
        const std::uint64_t now = vx::Clock::Milliseconds();
        return *deadline <= now ? 0 : static_cast<Uint32>(std::min<std::uint64_t>(*deadline - now, kLongestWait));
    }

    void Show(const std::vector<RECT>& areas) {
        if (areas.empty()) return;
        const vx::Surface& image = compositor_.image();
        for (const RECT& area : areas) {
            const SDL_Rect rect = {area.left, area.top, area.right - area.left, area.bottom - area.top};
            SDL_UpdateTexture(texture_, &rect, image.Row(area.top) + area.left, image.Width() * 4);
        }
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Expose();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelMode();
            break;
        case SDL_MOUSEMOTION: Motion({event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: Button(event.button); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(event.key); break;
        case SDL_TEXTINPUT: Text(event.text.text); break;
        default: break;
        }
    }

    void Expose() {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // The window lost the user's attention: whatever tracks the pointer lets go.
    void CancelMode() {
        if (HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
    }

    void Motion(POINT at) {
        if (form_.userMode()) return router_.PointerMoved(at, HeldKeys());
        SetCursorPos(at.x, at.y);
        const auto before = design_.OverlayArea();
        design_.Drag(at);
        NoteOverlay(before);
        SetCursor(design_.CursorAt(at));
    }

    void Button(const SDL_MouseButtonEvent& button) {
        const POINT at = {button.x, button.y};
        const bool down = button.type == SDL_MOUSEBUTTONDOWN;
        if (form_.userMode()) {
            vx::InputKeys held = HeldKeys();
            // A down message is handled with its button held, an up message without it.
            held = down ? held | ButtonKey(button.button) : static_cast<vx::InputKeys>(held & ~ButtonKey(button.button));
            return router_.Button(ButtonMessage(button.button, down, button.clicks >= 2), at, held);
        }
        if (button.button != SDL_BUTTON_LEFT) return;
        const auto before = design_.OverlayArea();
        if (down && button.clicks >= 2) OpenProperties();
        else if (down) design_.Press(at);
        else design_.Release();
        NoteOverlay(before);
    }

    void Key(const SDL_KeyboardEvent& key) {
        const bool down = key.type == SDL_KEYDOWN;
        const auto virtualKey = VirtualKeyOf(key.keysym.sym);
        if (!virtualKey) return;
        const vx::InputKeys held = HeldKeys();
        if (down && *virtualKey == kDesignKey) return ToggleDesign();
        if (down && *virtualKey == 'S' && (held & vx::kControlKey)) return Save();
        if (!form_.userMode()) {
            if (down && *virtualKey == 0x0D) OpenProperties();
            return;
        }
        const bool alt = (held & vx::kAltKey) != 0;
        const UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        router_.Key(message, *virtualKey, key.repeat != 0, held);
        // Keys that type a character SDL does not report as text.
        if (down && !alt && (*virtualKey == 0x0D || *virtualKey == 0x1B || *virtualKey == 0x08))
            router_.Character(static_cast<BYTE>(*virtualKey), held);
    }

    void Text(const char* utf8) {
        if (!form_.userMode() || (HeldKeys() & vx::kAltKey)) return;
        // Only plain ASCII is passed on; captions are Windows-1252, and the rest would need a table.
        for (const char* c = utf8; *c; ++c) {
            if (static_cast<unsigned char>(*c) < 0x80) router_.Character(static_cast<BYTE>(*c), HeldKeys());
        }
    }

    void ToggleDesign() {
        CancelMode();
        const auto before = design_.OverlayArea();
        design_.ClearSelection();
        form_.SetUserMode(!form_.userMode());
        NoteOverlay(before);
        const std::string title = form_.properties().caption + (form_.userMode() ? "" : " [design]");
        SDL_SetWindowTitle(window_, title.c_str());
    }

    void OpenProperties() {
        RunningForm::Item* item = design_.selected();
        if (!item || !item->control) return;
        const auto ole = ComPtr<IUnknown>(item->control->object()).As<IOleObject>();
        const RECT rect = item->control->site().rect();
        const HRESULT hr = ole ? ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &item->control->site(), 0, form_.window(), &rect)
                               : E_NOINTERFACE;
        if (FAILED(hr)) std::cerr << "vxhost: " << item->item.name << " shows no properties here\n";
    }

    void Save() {
        if (options_.savePath.empty()) return;
        if (vx::WriteFileAtomically(options_.savePath, form_.Save())) std::cerr << "vxhost: saved " << options_.savePath.string() << '\n';
        else std::cerr << "vxhost: cannot write " << options_.savePath.string() << '\n';
    }

    void NoteOverlay(const std::optional<RECT>& before) {
        if (before) compositor_.MarkDirty(*before);
        if (const auto after = design_.OverlayArea()) compositor_.MarkDirty(*after);
    }

    RunningForm& form_;
    const WindowHostOptions& options_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    Compositor compositor_;
    InputRouter router_;
    DesignSurface design_;
    SdlCursors cursors_;
    bool running_ = true;
};

}  // namespace

bool DisplayAvailable() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    const SdlVideo video;
    if (!video.ok()) return false;
    // SDL's stand-ins draw nowhere a person could see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

int RunInWindow(RunningForm& form, const WindowHostOptions& options) {
    const SdlVideo video;
    if (!video.ok()) {
        std::cerr << "vxhost: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    const SIZE size = form.properties().size;
    const WindowPtr window(SDL_CreateWindow(form.properties().caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.cx, size.cy, SDL_WINDOW_SHOWN));
    // The form is small and changes in small areas: SDL's software renderer shows it without
    // loading the system's graphics drivers.
    const RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    const TexturePtr texture(renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                                          SDL_TEXTUREACCESS_STREAMING, size.cx, size.cy)
                                      : nullptr);
    if (!texture) {
        std::cerr << "vxhost: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_StartTextInput();
    WindowHost(form, options, window.get(), renderer.get(), texture.get()).Run();
    SDL_StopTextInput();
    return 0;
}

}  // namespace vxhost
