// A dialog shown on the screen and a user acting on it the way a host routes real input: the
// pointer to the capture window, else the window under it; keys to the dialog first
// (IsDialogMessageA), then to the focus window; characters to the focus window. Notifications
// the dialog gets are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/input.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"

namespace vx::test {

struct Notification {
    WORD id;
    WORD code;
    friend bool operator==(const Notification&, const Notification&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.id << ", " << n.code << "}";
}

// A surface pixel (B, G, R in memory) of a system colour.
inline std::uint32_t SysPixel(int colorIndex) {
    const COLORREF color = GetSysColor(colorIndex);
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

class DialogInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindows();
        ResetKeyState();
        ResetPointer();
        current = this;
    }
    void TearDown() override {
        ResetWindows();
        current = nullptr;
    }

    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && current) current->notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dialog, LOWORD(wParam));
        return message == WM_INITDIALOG ? TRUE : FALSE;
    }

    // A shown dialog at (20, 10) on the screen holding `items`.
    HWND Show(std::vector<DialogItemTemplate> items) {
        DialogTemplate dialog;
        dialog.style = WS_POPUP | WS_VISIBLE;
        dialog.x = 10;
        dialog.y = 5;
        dialog.cx = 200;
        dialog.cy = 120;
        dialog.items = std::move(items);
        const std::vector<BYTE> bytes = BuildDialogTemplate(dialog);
        dialog_ = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), nullptr, Proc, 0);
        notifications.clear();
        return dialog_;
    }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    // The height of a line in the control's font.
    static int LineHeight(HWND control) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return metrics.tmHeight;
    }
    static POINT ScreenPoint(HWND window, POINT client) {
        ClientToScreen(window, &client);
        return client;
    }
    static POINT Centre(HWND window) {
        RECT rect;
        GetWindowRect(window, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    static void Button(UINT message, POINT screen, InputKeys held) {
        HWND target = GetCapture() ? GetCapture() : WindowFromPoint(screen);
        if (!target) return;
        POINT client = screen;
        ScreenToClient(target, &client);
        SendMouseMessage(target, message, client, held);
    }
    static void Press(POINT screen) { Button(WM_LBUTTONDOWN, screen, kLeftButton); }
    static void Release(POINT screen) { Button(WM_LBUTTONUP, screen, kNoKeys); }
    static void Click(POINT screen) {
        Press(screen);
        Release(screen);
    }
    static void Move(POINT screen, InputKeys held = kNoKeys) { MovePointer(screen, held); }

    // A key pressed and released, as a host sends it; Enter, Escape and Backspace also type
    // their character.
    void Key(int virtualKey, InputKeys held = kNoKeys) {
        const bool alt = (held & kAltKey) != 0;
        SetHeldKeys(held);
        SetKeyDown(virtualKey, true);
        const MSG msg{GetFocus() ? GetFocus() : dialog_, alt ? WM_SYSKEYDOWN : WM_KEYDOWN,
                      static_cast<WPARAM>(virtualKey), 1, 0, {}};
        if (!IsDialogMessageA(dialog_, &msg) && GetFocus()) SendKeyMessage(GetFocus(), msg.message, virtualKey, false, held);
        if (!alt && (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE || virtualKey == VK_BACK)) Type(std::string(1, static_cast<char>(virtualKey)));
        if (GetFocus()) SendKeyMessage(GetFocus(), alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey, false, held);
        SetHeldKeys(kNoKeys);
    }
    static void Type(std::string_view text) {
        for (char c : text)
            if (HWND focus = GetFocus()) SendCharMessage(focus, WM_CHAR, static_cast<BYTE>(c), kNoKeys);
    }

    static std::unique_ptr<Surface> Look(HWND window) {
        PaintInvalidWindows();
        return ComposeWindow(window);
    }
    std::vector<Notification> Take() { return std::exchange(notifications, {}); }

    HWND dialog_ = nullptr;
    std::vector<Notification> notifications;
    static inline DialogInputTest* current = nullptr;
};

}  // namespace vx::test
