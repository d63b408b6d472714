#include "window/dialog_controls.h"

#include <algorithm>
#include <map>

#include "gdi/icon.h"
#include "gdi/objects.h"
#include "window/dialog.h"
#include "window/dialog_control_state.h"
#include "window/message.h"
#include "window/paint.h"
#include "window/window.h"

namespace vx {
namespace {

// Never destroyed, for the same reason as the dialogs' table: icons outliving the GDI at exit.
std::map<HWND, DialogControlState>& States() {
    static auto& states = *new std::map<HWND, DialogControlState>;
    return states;
}

// The class the window was registered with, told by its procedure.
bool HasProc(HWND window, WNDPROC proc) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == proc;
}

bool TakesInput(HWND control) { return IsWindow(control) && IsWindowVisible(control) && IsWindowEnabled(control); }

}  // namespace

void IconDeleter::operator()(HICON icon) const { DestroyIcon(icon); }

DialogControlState& ControlState(HWND control) { return States()[control]; }

void ForgetControlState(HWND control) { States().erase(control); }

void NotifyParent(HWND control, WORD code) {
    const auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(std::max(GetWindowTextLengthA(window), 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(std::max(GetWindowTextA(window, text.data(), static_cast<int>(text.size())), 0)));
    return text;
}

POINT MousePoint(LPARAM lParam) {
    return POINT{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                 static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}

bool IsShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

HFONT ControlFont(HWND control) {
    HFONT font = ControlState(control).font;
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

LRESULT CALLBACK CommonControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        ControlState(window).font = reinterpret_cast<HFONT>(wParam);
        if (lParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ControlState(window).font);
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window, nullptr, TRUE); return 0;
    case WM_NCDESTROY: ForgetControlState(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

void RegisterDialogControlClasses() {
    static constexpr struct {
        LPCSTR name;
        WNDPROC proc;
    } kClasses[] = {{"STATIC", StaticProc}, {"EDIT", EditProc}, {"BUTTON", ButtonProc}, {"COMBOBOX", ComboBoxProc},
                     {"ComboLBox", DropListProc}};
    for (const auto& each : kClasses) {
        WNDCLASSA existing;
        if (GetClassInfoA(nullptr, each.name, &existing)) continue;
        WNDCLASSA controlClass{0, each.proc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, each.name};
        RegisterClassA(&controlClass);
    }
}

DialogControlKind KindOfDialogControl(HWND window) {
    if (!IsWindow(window)) return DialogControlKind::none;
    if (HasProc(window, StaticProc)) return DialogControlKind::text;
    if (HasProc(window, EditProc)) return DialogControlKind::edit;
    if (HasProc(window, ComboBoxProc)) return DialogControlKind::dropList;
    if (!HasProc(window, ButtonProc)) return DialogControlKind::none;
    const DWORD type = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX ? DialogControlKind::checkBox : DialogControlKind::pushButton;
}

BOOL UserTypes(HWND edit, std::string_view text) {
    if (!TakesInput(edit) || !HasProc(edit, EditProc) || ControlState(edit).readOnly) return FALSE;
    const std::string copy(text);
    SetWindowTextA(edit, copy.c_str());
    return TRUE;
}

BOOL UserClicks(HWND button) {
    if (!TakesInput(button) || !HasProc(button, ButtonProc)) return FALSE;
    SendMessageA(button, BM_CLICK, 0, 0);
    return TRUE;
}

BOOL UserPicks(HWND comboBox, int position) {
    if (!TakesInput(comboBox) || !HasProc(comboBox, ComboBoxProc)) return FALSE;
    DialogControlState& state = ControlState(comboBox);
    if (position < 0 || position >= static_cast<int>(state.entries.size())) return FALSE;
    SendMessageA(comboBox, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    NotifyParent(comboBox, CBN_SELCHANGE);
    return TRUE;
}

}  // namespace vx
