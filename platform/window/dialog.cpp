/*
 * Builds dialogs from parsed templates, keeps their state in a map keyed by window, and runs modal
 * ones without a message loop. Creation makes the window, files its data, makes the items and then
 * sends WM_INITDIALOG. Messages go first to the dialog's own procedure and, if it declines them,
 * to DefDlgProcA. A modal run calls the observer, or presses the default button when there is
 * none, and cancels whatever is still open. WM_NCDESTROY erases the map entry, so a data pointer
 * may be stale after a message has been sent.
 */
#include "window/dialog.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"
#include "gdi/syscolors.h"
#include "gdi/text_out.h"
#include "system/resources.h"
#include "window/capture_focus.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/dialog_icon.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"

namespace {

constexpr LPCSTR kDialogClass = "#32770";

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct Item {
    int id;
    HWND window;
};

// State of one dialog, from just after its window is made until WM_NCDESTROY. It owns the font its
// items were given, so erasing the entry also deletes that font.
struct DialogData {
    DLGPROC proc = nullptr;
    UniqueFont font;
    SIZE baseUnits{};
    std::vector<Item> items;
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    WORD defaultId = 0;  // set by DM_SETDEFID; 0: the BS_DEFPUSHBUTTON item
    bool focusFirstStop = false;  // WM_INITDIALOG answered TRUE
};

struct DialogManager {
    std::map<HWND, DialogData> dialogs;
    // Runs in progress, the outermost first; a dialog opened from within another's run is added
    // behind it.
    std::vector<HWND> modal;
    vx::ModalDialogObserver observer;

    // Never destroyed: dialogs still open at exit must not free their fonts after the GDI's
    // own tables are gone.
    static DialogManager& Instance() {
        static DialogManager& manager = *new DialogManager;
        return manager;
    }
    DialogData* Find(HWND dialog) {
        auto it = dialogs.find(dialog);
        return it == dialogs.end() ? nullptr : &it->second;
    }
};

// Messages sent while CreateWindowExA is still running find no data, because the entry is filed
// only afterwards; they get the default handling. `data` is not used after the procedure returns,
// since the procedure may have destroyed the dialog.
LRESULT CALLBACK DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    if (data && data->proc) {
        const INT_PTR handled = data->proc(dialog, message, wParam, lParam);
        // A nonzero answer means "handled" and reaches the sender as 0. WM_INITDIALOG is the
        // exception: creation reads its answer to decide about the focus.
        if (handled) return message == WM_INITDIALOG ? handled : 0;
    }
    return DefDlgProcA(dialog, message, wParam, lParam);
}

void RegisterDialogClass() {
    WNDCLASSA existing;
    // Every creation comes through here, so the class is registered only if it is not there yet.
    if (GetClassInfoA(nullptr, kDialogClass, &existing)) return;
    WNDCLASSA dialogClass{0, DialogWindowProc, 0, 0, nullptr, nullptr, nullptr,
                          reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)), nullptr,
                          kDialogClass};
    RegisterClassA(&dialogClass);
}

LPCSTR ClassNameOf(WORD atom) {
    switch (atom) {
    case kButtonAtom: return "BUTTON";
    case kEditAtom: return "EDIT";
    case kStaticAtom: return "STATIC";
    case kComboBoxAtom: return "COMBOBOX";
    default: return nullptr;
    }
}

// Null when the template names no face; callers then measure with the system font. 8 points become
// 8 * 96 / 72 = 10.67, rounded to a height of -11.
UniqueFont CreateDialogFont(const vx::DialogTemplate& dialog) {
    if (dialog.faceName.empty()) return nullptr;
    // Points at the screen's 96 pixels an inch, as a character height (negative).
    return UniqueFont(CreateFontA(-MulDiv(dialog.pointSize, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                  0, 0, dialog.faceName.c_str()));
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// The edges are converted rather than the sizes, so items that touch in units also touch in
// pixels. With a base width of 6, x = 7 and cx = 51 give edges 11 and 87, a width of 76, where 51
// converted alone would give 77.
RECT DialogUnitsToPixels(SIZE base, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return RECT{MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(x + cx, base.cx, 4), MulDiv(y + cy, base.cy, 8)};
}

HWND CreateItem(HINSTANCE instance, HWND dialog, const vx::DialogItemTemplate& item, const DialogData& data) {
    // An item of a class not listed there gives null, and the caller leaves it out while still
    // making the others.
    LPCSTR className = ClassNameOf(item.classAtom);
    if (!className) return nullptr;
    const RECT box = DialogUnitsToPixels(data.baseUnits, item.x, item.y, item.cx, item.cy);
    // An ordinal names a resource and is no caption, so such an item starts with empty text.
    HWND window = CreateWindowExA(item.exStyle, className, item.text.ordinal ? "" : item.text.text.c_str(),
                                  item.style | WS_CHILD, box.left, box.top, box.right - box.left,
                                  box.bottom - box.top, dialog,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance, nullptr);
    if (!window) return nullptr;
    if (data.font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(data.font.get()), FALSE);
    // The low style bits mean something else in other classes, so the atom must be checked as well
    // before they are read as SS_ICON.
    if (item.text.ordinal && (item.style & SS_TYPEMASK) == SS_ICON && item.classAtom == kStaticAtom) {
        HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(*item.text.ordinal));
        if (icon) vx::GiveStaticIcon(window, icon);
    }
    return window;
}

// A resource that is not found gives an empty span, whose null data makes
// CreateDialogIndirectParamA return null.
std::span<const BYTE> DialogResource(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
    if (!resource) return {};
    const void* bytes = LockResource(LoadResource(instance, resource));
    return {static_cast<const BYTE*>(bytes), SizeofResource(instance, resource)};
}

// The item that says it is the default push button, as the classic buttons answer
// WM_GETDLGCODE.
WORD DefaultButtonId(const DialogData& data) {
    // An id set by DM_SETDEFID wins over the buttons' own styles. Otherwise the items are asked in
    // template order and the first default button counts.
    if (data.defaultId) return data.defaultId;
    for (const Item& item : data.items) {
        // Items are not removed from the list when their windows go, hence the IsWindow test.
        if (IsWindow(item.window) && (SendMessageA(item.window, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            return static_cast<WORD>(item.id);
    }
    return 0;
}

}  // namespace

HWND CreateDialogIndirectParamA(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                                DLGPROC proc, LPARAM param) {
    if (!dialogTemplate) return nullptr;
    auto parsed = vx::ParseDialogTemplate({static_cast<const BYTE*>(dialogTemplate), size});
    if (!parsed) return nullptr;
    RegisterDialogClass();
    vx::RegisterDialogControlClasses();

    DialogData data;
    data.proc = proc;
    data.font = CreateDialogFont(*parsed);
    // GetDialogBaseUnits packs the width in the low word and the height in the high word.
    data.baseUnits = data.font ? vx::FontBaseUnits(data.font.get())
                               : SIZE{LOWORD(static_cast<DWORD>(GetDialogBaseUnits())),
                                      HIWORD(static_cast<DWORD>(GetDialogBaseUnits()))};
    RECT box = DialogUnitsToPixels(data.baseUnits, parsed->x, parsed->y, parsed->cx, parsed->cy);
    // The template's size is the client area; a border adds a pixel each side.
    const int border = (parsed->style & WS_BORDER) ? 1 : 0;
    // WS_VISIBLE is held back until the items exist and WM_INITDIALOG has been handled, so the
    // dialog is not shown half built.
    HWND dialog = CreateWindowExA(parsed->exStyle, kDialogClass, parsed->title.c_str(), parsed->style & ~WS_VISIBLE,
                                  box.left, box.top, box.right - box.left + 2 * border,
                                  box.bottom - box.top + 2 * border, parent, nullptr, instance, nullptr);
    if (!dialog) return nullptr;
    auto& manager = DialogManager::Instance();
    // The window is the key, so the data can be filed only now; from here on the dialog's
    // procedure receives messages. References into a std::map survive the insertion of other
    // dialogs, but not the erasure of this one.
    DialogData& stored = manager.dialogs[dialog] = std::move(data);
    for (const vx::DialogItemTemplate& item : parsed->items) {
        if (HWND window = CreateItem(instance, dialog, item, stored)) stored.items.push_back({item.id, window});
    }
    // DefDlgProcA ignores this message, as the font is already in the data; it is there for the
    // dialog's procedure to see.
    if (stored.font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(stored.font.get()), FALSE);
    const bool focusFirstStop =
        SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, nullptr, FALSE)), param) != 0;
    // Looked up again because the WM_INITDIALOG handler may have destroyed the dialog, and
    // `stored` with it.
    if (DialogData* data = manager.Find(dialog)) data->focusFirstStop = focusFirstStop;
    if (IsWindow(dialog) && (parsed->style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const auto bytes = DialogResource(instance, name);
    return CreateDialogIndirectParamA(instance, bytes.data(), bytes.size(), parent, proc, param);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                                DLGPROC proc, LPARAM param) {
    // Taken before creation, since the WM_INITDIALOG handler may already move the focus.
    HWND focusBefore = GetFocus();
    HWND dialog = CreateDialogIndirectParamA(instance, dialogTemplate, size, parent, proc, param);
    if (!dialog) return -1;
    auto& manager = DialogManager::Instance();
    manager.Find(dialog)->modal = true;
    // EnableWindow returns nonzero if the window was disabled before. An owner that was already
    // disabled, perhaps by an outer run, is therefore not enabled at the end of this one.
    const bool ownerWasEnabled = parent && !EnableWindow(parent, FALSE);
    manager.modal.push_back(dialog);
    ShowWindow(dialog, SW_SHOW);
    // WM_INITDIALOG's TRUE asks for the focus on the first tab stop, unless the dialog's procedure
    // placed it itself.
    if (DialogData* data = manager.Find(dialog); data && data->focusFirstStop) {
        HWND focus = GetFocus();
        HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (first && focus != dialog && !IsChild(dialog, focus)) SetFocus(first);
    }

    // Also true for a dialog that was destroyed, so one that WM_INITDIALOG ended or destroyed
    // reaches neither the observer nor the default button.
    if (!vx::IsDialogEnded(dialog)) {
        if (manager.observer) {
            vx::ModalDialogObserver observer = manager.observer;  // it may replace itself
            observer(dialog, [&] {
                char title[256] = {};
                GetWindowTextA(dialog, title, sizeof title);
                return std::string(title);
            }());
        } else {
            vx::PressDefaultButton(dialog);
        }
    }
    // Nothing here waits for input, so a dialog still open now is told to cancel. Even if its
    // procedure ignores that, the run finishes and returns IDCANCEL.
    if (IsWindow(dialog) && !vx::IsDialogEnded(dialog))
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    INT_PTR result = IDCANCEL;
    if (DialogData* data = manager.Find(dialog); data && data->ended) result = data->result;

    // Removed by handle rather than popped, so the result does not depend on this dialog being the
    // last in the list.
    manager.modal.erase(std::remove(manager.modal.begin(), manager.modal.end(), dialog), manager.modal.end());
    if (ownerWasEnabled) EnableWindow(parent, TRUE);
    DestroyWindow(dialog);
    // The window that had the focus before the run gets it back, as the owner is reactivated.
    if (!GetFocus() && IsWindow(focusBefore)) SetFocus(focusBefore);
    return result;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const auto bytes = DialogResource(instance, name);
    return DialogBoxIndirectParamA(instance, bytes.data(), bytes.size(), parent, proc, param);
}

// Only records the result; a later call replaces it. A modal run reads it once control is back
// there and destroys the window itself, so handlers can go on using the dialog after this call. A
// modeless dialog is hidden but not destroyed.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    if (!data) return FALSE;
    data->ended = true;
    data->result = result;
    if (!data->modal) ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// Finds only items made from the template, not children added later. Of several live items with
// the same id the first in template order is returned.
HWND GetDlgItem(HWND dialog, int id) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    if (!data) return nullptr;
    for (const Item& item : data->items)
        if (item.id == id && IsWindow(item.window)) return item.window;
    return nullptr;
}

// 0 means that the parent is no dialog or that the window is not one of its template items.
int GetDlgCtrlID(HWND window) {
    DialogData* data = DialogManager::Instance().Find(GetParent(window));
    if (!data) return 0;
    for (const Item& item : data->items)
        if (item.window == window) return item.id;
    return 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageA(item, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowTextA(item, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves an empty string for a missing item, so a caller that ignores the count does not
        // read old text.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

// Converts each coordinate as a position. With base units of 6 by 13, a right edge of 100 becomes
// 150 and a bottom edge of 50 becomes 81.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    if (!data || !rect) return FALSE;
    *rect = RECT{MulDiv(rect->left, data->baseUnits.cx, 4), MulDiv(rect->top, data->baseUnits.cy, 8),
                 MulDiv(rect->right, data->baseUnits.cx, 4), MulDiv(rect->bottom, data->baseUnits.cy, 8)};
    return TRUE;
}

// These are the system font's units; a dialog with a font of its own is laid out by that font's,
// which MapDialogRect uses.
LONG GetDialogBaseUnits() {
    HFONT system = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const SIZE base = vx::FontBaseUnits(system);
    return MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy));
}

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    switch (message) {
    // Closing is passed on as a press of Cancel; the window stays until the command's handler ends
    // or destroys it.
    case WM_CLOSE:
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_GETFONT: return data && data->font ? reinterpret_cast<LRESULT>(data->font.get()) : 0;
    case WM_SETFONT: return 0;
    // DC_HASDEFID in the high word marks the low word as an id; a plain 0 means there is no
    // default button.
    case DM_GETDEFID: {
        const WORD id = data ? DefaultButtonId(*data) : 0;
        return id ? MAKELONG(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        if (data) data->defaultId = static_cast<WORD>(wParam);
        return TRUE;
    // The default handling runs first, while the data still exists. The erasure then deletes the
    // font and leaves `data` dangling, so it must stay the last use of the entry.
    case WM_NCDESTROY: {
        LRESULT result = DefWindowProcA(dialog, message, wParam, lParam);
        DialogManager::Instance().dialogs.erase(dialog);
        return result;
    }
    default: return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

namespace vx {

// The width is the average over the 52 letters, the height that of the whole character cell. An
// extent of 338 gives 338 / 26 = 13, then (13 + 1) / 2 = 7.
SIZE FontBaseUnits(HFONT font) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32A(screen, kLetters, 52, &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    // The font must be out of the device context before its owner deletes it.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    // The classic rounding: half the letters' width over 26, rounded to nearest.
    return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

HWND CreateDialogFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param) {
    return CreateDialogIndirectParamA(instance, dialogTemplate.data(), dialogTemplate.size(), parent, proc, param);
}

INT_PTR DialogBoxFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param) {
    return DialogBoxIndirectParamA(instance, dialogTemplate.data(), dialogTemplate.size(), parent, proc, param);
}

// Computed from the template alone, with no window made. The origin is 0, so the right and bottom
// edges are the client size; bytes that do not parse give 0 by 0.
SIZE DialogTemplateSize(std::span<const BYTE> dialogTemplate) {
    auto parsed = ParseDialogTemplate(dialogTemplate);
    if (!parsed) return SIZE{0, 0};
    UniqueFont font = CreateDialogFont(*parsed);
    const SIZE base = FontBaseUnits(font ? font.get() : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    const RECT box = DialogUnitsToPixels(base, 0, 0, parsed->cx, parsed->cy);
    return SIZE{box.right, box.bottom};
}

// Hands back the previous observer, so a caller can put it back afterwards.
ModalDialogObserver SetModalDialogObserver(ModalDialogObserver observer) {
    return std::exchange(DialogManager::Instance().observer, std::move(observer));
}

bool IsDialogEnded(HWND dialog) {
    DialogData* data = DialogManager::Instance().Find(dialog);
    // A handle without data counts as ended, which covers a dialog destroyed during its run.
    return !data || data->ended;
}

void PressDefaultButton(HWND dialog) {
    const auto defId = static_cast<DWORD>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    // Without a default button the press counts as IDOK.
    const WORD id = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : static_cast<WORD>(IDOK);
    HWND button = GetDlgItem(dialog, id);
    // An enabled button is clicked, so that it sends its own notification. If it is missing or
    // disabled, the command goes straight to the dialog.
    if (button && IsWindowEnabled(button)) {
        SendMessageA(button, BM_CLICK, 0, 0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// A view of the manager's own list: starting or finishing a modal run can invalidate it, so copy
// the handles before doing either.
std::span<const HWND> OpenModalDialogs() { return DialogManager::Instance().modal; }

}  // namespace vx
