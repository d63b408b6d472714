// The dialog manager: dialogs made from templates (window/dialog_template.h), laid out in dialog
// units of their own font, their items reached by id, modal runs and the modal observer.
//
// A dialog window's procedure calls the dialog's DLGPROC first; what that leaves (FALSE) gets the
// default dialog processing: WM_CLOSE becomes the Cancel command, the default button answers
// DM_GETDEFID. A host hands the dialog's keys to IsDialogMessageA first. WM_INITDIALOG gets
// the first tab stop in wParam; when it answers TRUE, a modal run gives that stop the focus
// (unless the procedure put it in the dialog already) and gives it back to the window that had
// it once the run ends.
//
// A modal dialog is shown to the modal observer, which plays the user; without one the dialog
// is accepted at once by its default button. A dialog the observer leaves open is cancelled, so
// that no run waits for input that cannot come.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "base/types.h"
#include "window/dialog_template.h"
#include "window/messages.h"

using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr UINT DM_GETDEFID = 0x0400;
inline constexpr UINT DM_SETDEFID = 0x0401;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Creates the dialog (hidden unless the template says WS_VISIBLE) and its items, sets their
// font, then sends WM_INITDIALOG with `param`. Null when the template cannot be read.
HWND CreateDialogIndirectParamA(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                                DLGPROC proc, LPARAM param);
// The template is the module's RT_DIALOG resource `name`.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param);
// Runs the dialog modally (its owner disabled meanwhile) and returns what EndDialog was given;
// -1 when it cannot be made.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                                DLGPROC proc, LPARAM param);
// Ends a modal run (the dialog goes when its run returns); a modeless dialog is only hidden.
BOOL EndDialog(HWND dialog, INT_PTR result);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// Dialog units to pixels with the dialog's base units: x * baseX / 4, y * baseY / 8.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The base units of the system font: width in the low word, height in the high word.
LONG GetDialogBaseUnits();

// The default dialog processing.
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog's keys, for a WM_KEYDOWN, WM_CHAR or WM_SYSCHAR whose window is the dialog or one
// of its descendants: TRUE when the dialog has handled it, FALSE when the host is to send it to
// the focus window. Tab and Shift+Tab (Shift read with GetKeyState, so set the held keys first)
// move the focus to the next or previous tab stop and select an edit's whole text; Enter clicks
// the focused push button, else the default button; Escape cancels. A mnemonic (WM_SYSCHAR, the
// character of Alt+letter; or WM_CHAR where the focus window does not want characters) goes to
// the first shown, enabled label or button after the focus, in creation order and wrapping
// round, whose text marks that letter with '&': a label moves the focus to the next tab stop
// after it, a push button is clicked, a check box focused and clicked. A focus window that asks
// for the key through WM_GETDLGCODE (an open drop list wants Enter and Escape) gets it instead.
// Every other message is FALSE, and so is a character no mnemonic takes: the controls type
// nothing for Enter, Escape or Tab.
BOOL IsDialogMessageA(HWND dialog, const MSG* msg);
// The tab stop after `control` (before it with `previous`), wrapping round: the visible,
// enabled WS_TABSTOP windows among all the dialog's descendants (a child dialog's controls
// included) in creation order. With `control` null or not in the dialog, the first (or last)
// stop; null when there is none. The dialog itself need not be visible.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

namespace vx {

// The base units of a font: the average width of the 52 Latin letters (rounded) and the height.
[[nodiscard]] SIZE FontBaseUnits(HFONT font);

// The modal observer is called once the dialog is shown and plays the user until it returns.
using ModalDialogObserver = std::function<void(HWND dialog, const std::string& title)>;
ModalDialogObserver SetModalDialogObserver(ModalDialogObserver observer);

// Whether a modal run of the dialog has been ended.
[[nodiscard]] bool IsDialogEnded(HWND dialog);
// Clicks the default button (DM_GETDEFID, else IDOK) as a user pressing Enter would.
void PressDefaultButton(HWND dialog);
// Every modal dialog open now, outermost first.
[[nodiscard]] std::span<const HWND> OpenModalDialogs();

}  // namespace vx

#include "portable/window/dialog_from_template.h"
