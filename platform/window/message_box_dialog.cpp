/*
 * Shows a message box as an ordinary modal dialog built in memory. The text is measured first, the
 * layout is worked out from it in dialog units, and the resulting template is turned into bytes
 * for the dialog manager. BoxProc then reads the caller's content through a pointer kept in the
 * window's user data and ends the dialog with the chosen button's id. The content must therefore
 * stay alive until the modal call returns.
 */
#include "window/message_box_dialog.h"

#include <algorithm>
#include <vector>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"
#include "gdi/selection_guard.h"
#include "gdi/text/drawtext_flags.h"
#include "gdi/text_out.h"
#include "window/capture_focus.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/dialog_system_icons.h"
#include "window/paint.h"
#include "window/window.h"

namespace vx {
namespace {

// Dialog units.
constexpr SHORT kMargin = 7;
constexpr SHORT kButtonWidth = 50;
constexpr SHORT kButtonHeight = 14;
constexpr SHORT kButtonGap = 6;
constexpr int kIconPixels = 32;
constexpr int kTextPixels = 360;  // the widest line before the text wraps
// The label and icon ids lie far above the standard button ids, so neither is mistaken for an
// answer.
constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 0xFFFE;

// The text is measured with '&' as a plain character, to match SS_NOPREFIX on the label that shows
// it.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;

// The text's size in pixels in the dialog's font.
SIZE MeasureText(const std::string& text, HFONT font) {
    HDC dc = GetDC(nullptr);
    RECT rect = {0, 0, kTextPixels, 0};
    {
        const SelectionGuard selected(dc, font);
        // DT_CALCRECT draws nothing; it sets the rectangle to the size the wrapped text needs.
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, kTextFormat | DT_CALCRECT);
    }
    // The inner block has ended the guard by now, so the selection is over before the DC is
    // released.
    ReleaseDC(nullptr, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height. Both round up so that nothing is cut off: 32 pixels at a base of 6 by 13 give 22 and 20
// units.
SHORT UnitsX(int pixels, SIZE base) { return static_cast<SHORT>((pixels * 4 + base.cx - 1) / base.cx); }
SHORT UnitsY(int pixels, SIZE base) { return static_cast<SHORT>((pixels * 8 + base.cy - 1) / base.cy); }

DialogTemplate BoxTemplate(const MessageBoxContent& content, int defaultId) {
    DialogTemplate box;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    box.title = content.caption;
    // A negative height asks for the character height without internal leading. 11 pixels is 8
    // points at 96 dpi, the template's default point size. The font serves only for measuring and
    // is deleted right after.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, box.faceName.c_str());
    const SIZE base = FontBaseUnits(font);
    const SIZE text = MeasureText(content.text, font);
    DeleteObject(font);

    const SHORT iconWidth = content.icon ? UnitsX(kIconPixels, base) : 0;
    const SHORT iconHeight = content.icon ? UnitsY(kIconPixels, base) : 0;
    // One unit more than measured, so that rounding never wraps a line the measure did not.
    const SHORT textWidth = static_cast<SHORT>(UnitsX(text.cx, base) + 1);
    const SHORT textHeight = static_cast<SHORT>(UnitsY(text.cy, base) + 1);
    const SHORT contentHeight = std::max(iconHeight, textHeight);
    // The text starts at 7 without an icon, and at 7 + 22 + 7 = 36 beside one 22 units wide.
    const SHORT textLeft = static_cast<SHORT>(kMargin + (content.icon ? iconWidth + kMargin : 0));
    const auto count = static_cast<SHORT>(content.buttons.size());
    const SHORT rowWidth = static_cast<SHORT>(count * kButtonWidth + (count - 1) * kButtonGap);
    // The wider of the content and the button row decides. Three buttons take 3 * 50 + 2 * 6 = 162
    // units, so such a box is at least 176 wide.
    box.cx = std::max<SHORT>(static_cast<SHORT>(textLeft + textWidth + kMargin), static_cast<SHORT>(rowWidth + 2 * kMargin));
    const SHORT buttonTop = static_cast<SHORT>(kMargin + contentHeight + kMargin);
    // With content 20 units high the buttons start at 34 and the box is 55 high.
    box.cy = static_cast<SHORT>(buttonTop + kButtonHeight + kMargin);

    if (content.icon) {
        DialogItemTemplate icon;
        icon.style = WS_VISIBLE | SS_ICON;
        icon.x = kMargin;
        icon.y = kMargin;
        icon.id = kIconId;
        // The icon must be an ordinal in pointer form, as the IDI_ constants are, because only the
        // low 16 bits are kept.
        icon.text.ordinal = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(content.icon));
        box.items.push_back(icon);
    }
    DialogItemTemplate label;
    label.style = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
    label.x = textLeft;
    // Centres a text shorter than the icon: 9 units beside 20 start at 7 + 5 = 12. A taller text
    // starts at the margin.
    label.y = static_cast<SHORT>(kMargin + (contentHeight - textHeight) / 2);
    label.cx = textWidth;
    label.cy = textHeight;
    label.id = kTextId;
    label.text.text = content.text;
    box.items.push_back(label);

    SHORT left = static_cast<SHORT>((box.cx - rowWidth) / 2);
    for (const MessageBoxButton& each : content.buttons) {
        DialogItemTemplate button;
        button.style = WS_VISIBLE | WS_TABSTOP | (each.id == defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        button.classAtom = kButtonAtom;
        button.x = left;
        button.y = buttonTop;
        button.cx = kButtonWidth;
        button.cy = kButtonHeight;
        button.id = static_cast<WORD>(each.id);
        button.text.text = each.text;
        box.items.push_back(button);
        left = static_cast<SHORT>(left + kButtonWidth + kButtonGap);
    }
    return box;
}

// Lives on the stack of ShowMessageBoxDialog, which is enough because the modal call returns only
// after the dialog is done with it.
struct RunningBox {
    const MessageBoxContent* content;
    int defaultId;
};

INT_PTR BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Stored first, since the WM_COMMAND branch below finds the box only through this slot.
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        const auto* box = reinterpret_cast<const RunningBox*>(lParam);
        SetFocus(GetDlgItem(dialog, box->defaultId));
        // FALSE tells the dialog manager that the focus is already set, so it does not move it to
        // the first control.
        return FALSE;
    }
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    const auto* box = reinterpret_cast<const RunningBox*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    const int id = LOWORD(wParam);
    const auto& buttons = box->content->buttons;
    const bool isButton = std::any_of(buttons.begin(), buttons.end(), [id](const MessageBoxButton& b) { return b.id == id; });
    // Escape and the window's close come as IDCANCEL, whatever the box holds.
    if (isButton) EndDialog(dialog, id);
    else if (id == IDCANCEL && box->content->escapeId) EndDialog(dialog, box->content->escapeId);
    return TRUE;
}

// Bits 4 to 7 hold the icon: 0x34 gives 0x30, the exclamation mark. Other values show none.
LPCSTR IconOf(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

int EscapeAnswer(std::span<const MessageBoxButton> buttons) {
    const auto has = [&](int id) { return std::any_of(buttons.begin(), buttons.end(), [id](const auto& b) { return b.id == id; }); };
    // Cancel is tried before No, so a Yes, No and Cancel box answers Cancel. Abort, Retry and
    // Ignore has neither and gives 0, which leaves Escape without effect.
    if (has(IDCANCEL)) return IDCANCEL;
    if (has(IDNO)) return IDNO;
    return buttons.size() == 1 && has(IDOK) ? IDOK : 0;
}

}  // namespace

int ShowMessageBoxDialog(HWND owner, const MessageBoxContent& content) {
    if (content.buttons.empty()) return 0;
    const int defaultId = content.defaultId ? content.defaultId : content.buttons.front().id;
    const std::vector<BYTE> bytes = BuildDialogTemplate(BoxTemplate(content, defaultId));
    RunningBox box{&content, defaultId};
    const INT_PTR chosen = DialogBoxIndirectParamA(nullptr, bytes.data(), bytes.size(), owner, BoxProc,
                                                   reinterpret_cast<LPARAM>(&box));
    // Zero or less means that no button was chosen, so the default answers. Button ids must
    // therefore be positive to be told apart.
    return chosen <= 0 ? defaultId : static_cast<int>(chosen);
}

int ShowMessageBoxDialog(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    const auto buttons = MessageBoxButtons(type);
    // The values follow the field order of MessageBoxContent. The button span points into static
    // tables, so it outlives this temporary.
    return ShowMessageBoxDialog(owner, {text, caption, IconOf(type), buttons, MessageBoxDefaultButton(type), EscapeAnswer(buttons)});
}

}  // namespace vx
