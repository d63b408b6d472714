#include "app/sdl/window_host.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/design_surface.h"
#include "app/dialog_input_router.h"
#include "app/frame.h"
#include "app/input_router.h"
#include "app/sdl/desktop_windows.h"
#include "app/sdl/key_map.h"
#include "app/sdl/screen_window.h"
#include "app/sdl/sdl_cursors.h"
#include "app/sdl/x_errors.h"
#include "ole/object.h"
#include "system/clock.h"
#include "system/file_io.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/dialog.h"
#include "window/dialog_system_icons.h"
#include "window/message_box_dialog.h"
#include "window/message.h"
#include "window/timer.h"

namespace vxhost {
namespace {

constexpr int kDesignKey = 0x7B;  // F12
constexpr Uint32 kLongestWait = 250;  // ms; the loop wakes at least this often

// The SDL window a window or pointer event is for; 0 for other events.
Uint32 WindowOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    default: return 0;
    }
}

bool IsKeyboardEvent(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
}

// Centred over `owner`'s window, kept on the desktop.
SDL_Point CentredOver(const ScreenWindow& owner, HWND dialog) {
    RECT rect;
    GetWindowRect(dialog, &rect);
    const SDL_Rect over = owner.Placement();
    return {std::max(0, over.x + (over.w - (rect.right - rect.left)) / 2),
            std::max(0, over.y + (over.h - (rect.bottom - rect.top)) / 2)};
}

// A modal dialog on the desktop: its window and its input.
struct ModalScreen {
    ModalScreen(HWND dialog, const ScreenWindow& owner)
        : screen(dialog, CentredOver(owner, dialog), ScreenKind::dialog, &owner), input(dialog) {}
    ScreenWindow screen;
    DialogInputRouter input;
};

class WindowHost {
public:
    WindowHost(OpenedForm& opened, const WindowHostOptions& options, ScreenWindow& screen)
        : form_(opened.form()), data_(opened.data()), options_(options), router_(form_), design_(form_),
          windows_(screen) {
        previousObserver_ = vx::SetModalDialogObserver([this](HWND dialog, const std::string&) { RunModal(dialog); });
        // Message boxes are dialogs of ours, over the window that takes the input now.
        previousMessageBoxes_ = vx::SetMessageBoxObserver([this](const std::string& text, const std::string& caption, UINT type) {
            return vx::ShowMessageBoxDialog(windows_.Active().root(), text, caption, type);
        });
        windows_.form().SetTitle(Title());
    }
    ~WindowHost() {
        vx::SetMessageBoxObserver(std::move(previousMessageBoxes_));
        vx::SetModalDialogObserver(std::move(previousObserver_));
    }
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void Run() {
        while (running_) Turn();
    }

private:
    // One turn of the loop: waits for the user or the next timer, hands the events on,
    // delivers the queued messages and shows what changed in every window.
    void Turn() {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(WaitTime()))) {
            Dispatch(event);
            while (running_ && SDL_PollEvent(&event)) Dispatch(event);
        }
        // Focus that moved to a window of ours (a popup showing) is no loss of attention.
        if (std::exchange(focusLeft_, false) && !windows_.Find(SDL_GetKeyboardFocus())) CancelMode();
        if (!DeliverQueuedMessages()) running_ = false;
        ShowFrame();
    }

    // Until the next timer falls due, at most kLongestWait.
    static Uint32 WaitTime() {
        const auto deadline = vx::NextTimerDeadline();
        if (!deadline) return kLongestWait;
        const std::uint64_t now = vx::Clock::Milliseconds();
        return *deadline <= now ? 0 : static_cast<Uint32>(std::min<std::uint64_t>(*deadline - now, kLongestWait));
    }

    void ShowFrame() {
        if (!windows_.ShowFrame(form_.userMode() ? nullptr : &design_)) {
            std::cerr << "vxhost: cannot show a window: " << SDL_GetError() << '\n';
            running_ = false;
        }
        cursors_.Show(GetCursor());
    }

    // Runs while `dialog` is open: its window takes the input and the form's only repaints.
    void RunModal(HWND dialog) {
        ModalScreen modal(dialog, windows_.Active());
        if (!modal.screen.ok()) {
            // The dialog is cancelled once this returns.
            std::cerr << "vxhost: cannot show a dialog: " << SDL_GetError() << '\n';
            return;
        }
        Activate(modal.screen);
        modal_.push_back(&modal);
        windows_.PushDialog(modal.screen);
        while (running_ && IsWindow(dialog) && !vx::IsDialogEnded(dialog)) Turn();
        windows_.PopDialog();
        modal_.pop_back();
        Activate(windows_.Active());
    }

    // The window comes to the front with the keyboard, as a dialog's owner does when the
    // dialog goes: without a window manager nobody else would give it the focus back.
    static void Activate(const ScreenWindow& screen) {
        SDL_RaiseWindow(screen.sdl());
        SDL_SetWindowInputFocus(screen.sdl());
    }

    void Dispatch(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            running_ = false;
            return;
        }
        if (event.type == SDL_WINDOWEVENT) return WindowEvent(event.window);
        // Keys go to the window that takes the input, whichever one the desktop has focused
        // (none, at times, once a window of ours has gone).
        if (IsKeyboardEvent(event)) return modal_.empty() ? FormKeys(event) : DialogKeys(*modal_.back(), event);
        ScreenWindow* from = windows_.Find(WindowOf(event));
        if (!from) return;
        // The windows under a modal dialog take no input, as their owner is disabled; the
        // popups (the dialog's drop list) do.
        if (!modal_.empty() && from != &modal_.back()->screen && !windows_.IsPopup(*from)) return;
        const POINT origin = from->compositor().origin();
        if (event.type == SDL_MOUSEWHEEL) return Wheel(event.wheel, {origin.x + event.wheel.mouseX, origin.y + event.wheel.mouseY});
        const bool moved = event.type == SDL_MOUSEMOTION;
        const POINT at = moved ? POINT{origin.x + event.motion.x, origin.y + event.motion.y}
                               : POINT{origin.x + event.button.x, origin.y + event.button.y};
        if (!modal_.empty()) {
            DialogInputRouter& input = modal_.back()->input;
            if (moved) input.PointerMoved(at, HeldWithMotion(event.motion));
            else input.Button(ButtonMessage(event.button), at, HeldForButton(event.button));
        } else if (moved) {
            Motion(at, HeldWithMotion(event.motion));
        } else {
            Button(event.button, at);
        }
    }

    void WindowEvent(const SDL_WindowEvent& event) {
        ScreenWindow* screen = windows_.Find(event.windowID);
        if (!screen) return;
        switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: screen->Expose(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLeft_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The form's window may be sized even while a dialog is open over it.
            if (screen == &windows_.form() && event.data1 > 0 && event.data2 > 0) form_.Resize({event.data1, event.data2});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (!modal_.empty() && screen == &modal_.back()->screen) SendMessageA(screen->root(), WM_CLOSE, 0, 0);
            else if (modal_.empty() && screen == &windows_.form() && MayClose()) running_ = false;
            break;
        default: break;
        }
    }

    // The window lost the user's attention: whatever tracks the pointer lets go.
    static void CancelMode() {
        if (HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
    }

    static void DialogKeys(ModalScreen& modal, const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) {
            if (HeldKeys() & vx::kAltKey) return;
            return ForEachTypedCharacter(event.text.text, [&](BYTE c) { modal.input.Character(c, HeldKeys()); });
        }
        const auto virtualKey = VirtualKeyOf(event.key.keysym.sym);
        if (!virtualKey) return;
        const vx::InputKeys held = HeldWithKey(event.key);
        const bool reachedFocus = modal.input.Key(KeyMessage(event.key, held), *virtualKey, event.key.repeat != 0, held);
        if (!reachedFocus) return;
        if (const auto character = UnreportedCharacter(event.key, *virtualKey, held)) modal.input.Character(*character, held);
        if (const auto mnemonic = AltCharacter(event.key, *virtualKey, held)) modal.input.AltCharacter(*mnemonic, held);
    }

    void FormKeys(const SDL_Event& event) {
        if (event.type != SDL_TEXTINPUT) return Key(event.key);
        if (!form_.userMode() || (HeldKeys() & vx::kAltKey)) return;
        ForEachTypedCharacter(event.text.text, [&](BYTE c) { router_.Character(c, HeldKeys()); });
    }

    void Motion(POINT at, vx::InputKeys held) {
        if (form_.userMode()) return router_.PointerMoved(at, held);
        SetCursorPos(at.x, at.y);
        const auto before = design_.OverlayArea();
        design_.Drag(at);
        NoteOverlay(before);
        SetCursor(design_.CursorAt(at));
    }

    // The wheel reaches the windows as the pointer's buttons do; design mode has no use for it.
    void Wheel(const SDL_MouseWheelEvent& wheel, POINT at) {
        const int delta = WheelDelta(wheel);
        if (delta == 0) return;
        if (!modal_.empty()) return modal_.back()->input.Wheel(at, delta, HeldKeys());
        if (form_.userMode()) router_.Wheel(at, delta, HeldKeys());
    }

    void Button(const SDL_MouseButtonEvent& button, POINT at) {
        if (form_.userMode()) return router_.Button(ButtonMessage(button), at, HeldForButton(button));
        if (button.button != SDL_BUTTON_LEFT) return;
        const auto before = design_.OverlayArea();
        if (button.type == SDL_MOUSEBUTTONUP) design_.Release();
        else if (button.clicks >= 2) OpenProperties();
        else design_.Press(at);
        NoteOverlay(before);
    }

    void Key(const SDL_KeyboardEvent& key) {
        const bool down = key.type == SDL_KEYDOWN;
        const auto virtualKey = VirtualKeyOf(key.keysym.sym);
        if (!virtualKey) return;
        const vx::InputKeys held = HeldWithKey(key);
        if (down && *virtualKey == kDesignKey) return ToggleDesign();
        if (down && *virtualKey == 'S' && (held & vx::kControlKey)) {
            Save();
            return;
        }
        if (!form_.userMode()) {
            if (down) DesignKey(*virtualKey);
            return;
        }
        router_.Key(KeyMessage(key, held), *virtualKey, key.repeat != 0, held);
        if (const auto character = UnreportedCharacter(key, *virtualKey, held)) router_.Character(*character, held);
    }

    // Design mode's keys: Enter opens the selection's properties, Insert adds a button under
    // the pointer, Delete takes the selection off the form.
    void DesignKey(int virtualKey) {
        constexpr int kEnter = 0x0D, kInsert = 0x2D, kDelete = 0x2E;
        if (virtualKey == kEnter) return OpenProperties();
        const auto before = design_.OverlayArea();
        if (virtualKey == kInsert) {
            POINT at{};
            GetCursorPos(&at);
            if (form_.AddButton(at, std::cerr)) design_.Select(form_.items().size() - 1);
        } else if (virtualKey == kDelete && design_.selectedIndex()) {
            const std::size_t index = *design_.selectedIndex();
            design_.ClearSelection();
            form_.Remove(index);
        }
        NoteOverlay(before);
    }

    void ToggleDesign() {
        CancelMode();
        const auto before = design_.OverlayArea();
        design_.ClearSelection();
        // A designer's form holds the focus itself, so no button shows its focus cue; back in run
        // mode the focus returns where it was.
        if (form_.userMode()) {
            runFocus_ = GetFocus();
            SetFocus(form_.window());
        }
        form_.SetUserMode(!form_.userMode());
        if (form_.userMode() && runFocus_ && IsWindow(runFocus_)) SetFocus(runFocus_);
        // Back in run mode, buttons added or given a record action in design mode take part.
        if (form_.userMode() && data_) data_->Rebind();
        NoteOverlay(before);
        windows_.form().SetTitle(Title());
    }

    std::string Title() const {
        const std::string opened = options_.openedName.empty() ? "" : " - " + options_.openedName;
        return form_.properties().caption + opened + (form_.userMode() ? "" : " [design]");
    }

    // Closing the form's window: a row typed into and changes of the form are saved, dropped
    // or the close is cancelled, as the user answers.
    bool MayClose() {
        if (data_ && !data_->LeaveRow()) return false;
        if (!form_.modified() || options_.savePath.empty()) return true;
        static constexpr vx::MessageBoxButton kChoices[] = {{IDYES, "&Save"}, {IDNO, "Do&n't Save"}, {IDCANCEL, "Cancel"}};
        const std::string question = "Save the changes to " + options_.savePath.filename().string() + "?";
        const int answer = vx::ShowMessageBoxDialog(
            form_.window(), {question, form_.properties().caption, IDI_EXCLAMATION, kChoices, IDYES, IDCANCEL});
        if (answer == IDYES) return Save();
        return answer == IDNO;
    }

    // The selected item's "Properties" verb: the property frame opens as a modal dialog.
    void OpenProperties() {
        RunningForm::Item* item = design_.selected();
        if (!item || !item->control) return;
        const auto ole = ComPtr<IUnknown>(item->control->object()).As<IOleObject>();
        const RECT rect = item->control->site().rect();
        // The frame's OK and Apply change the control: the form then has changes to save.
        const std::string before = form_.Save();
        const HRESULT hr = ole ? ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &item->control->site(), 0, form_.window(), &rect)
                               : E_NOINTERFACE;
        if (FAILED(hr)) std::cerr << "vxhost: " << item->item.name << " shows no properties here\n";
        if (form_.Save() != before) form_.SetModified();
    }

    // False when the form cannot be written (the reason in a message box too).
    bool Save() {
        if (options_.savePath.empty()) return false;
        if (vx::WriteFileAtomically(options_.savePath, form_.Save())) {
            std::cerr << "vxhost: saved " << options_.savePath.string() << '\n';
            form_.Saved();
            return true;
        }
        const std::string reason = "Cannot write " + options_.savePath.string() + ".";
        std::cerr << "vxhost: cannot write " << options_.savePath.string() << '\n';
        MessageBoxA(form_.window(), reason.c_str(), form_.properties().caption.c_str(), MB_OK | MB_ICONHAND);
        return false;
    }

    void NoteOverlay(const std::optional<RECT>& before) {
        if (before) windows_.form().compositor().MarkDirty(*before);
        if (const auto after = design_.OverlayArea()) windows_.form().compositor().MarkDirty(*after);
    }

    RunningForm& form_;
    FormData* data_;  // the form's data source, if it has one
    const WindowHostOptions& options_;
    InputRouter router_;
    DesignSurface design_;
    DesktopWindows windows_;
    SdlCursors cursors_;
    vx::ModalDialogObserver previousObserver_;
    vx::MessageBoxObserver previousMessageBoxes_;
    std::vector<ModalScreen*> modal_;  // the open modal dialogs' input, outermost first
    bool running_ = true;
    bool focusLeft_ = false;  // a window of ours lost the keyboard in this turn
    HWND runFocus_ = nullptr;  // the focus when design mode began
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

int RunInWindow(OpenedForm& opened, const WindowHostOptions& options) {
    // Closing the form's window asks first; only a signal ends the program at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const SdlVideo video;
    if (!video.ok()) {
        std::cerr << "vxhost: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    const XErrorsReported xErrors;
    ScreenWindow screen(opened.form().window(), {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, ScreenKind::form);
    if (!screen.ok()) {
        std::cerr << "vxhost: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_StartTextInput();
    WindowHost(opened, options, screen).Run();
    SDL_StopTextInput();
    return 0;
}

}  // namespace vxhost
