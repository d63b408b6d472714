// The dialog manager: dialogs made from templates (window/dialog_template.h), laid out in dialog
// units of their own font, their items reached by id, modal runs and the modal observer.
//
// A dialog window's procedure calls the dialog's DLGPROC first; what that leaves (FALSE) gets the
// default dialog processing: WM_CLOSE becomes the Cancel command, the default button answers
// DM_GETDEFID. Enter presses the default button and Escape cancels when a modal run hands the
// key to IsDialogMessageA.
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
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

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
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Enter and Escape for the dialog: TRUE when the message was a dialog key and has been handled.
BOOL IsDialogMessageA(HWND dialog, const MSG* msg);

namespace vx {

// The base units of a font: the average width of the 52 Latin letters (rounded) and the height.
[[nodiscard]] SIZE FontBaseUnits(HFONT font);

// The client size in pixels a dialog of this template gets; {0, 0} when it cannot be read.
[[nodiscard]] SIZE DialogTemplateSize(std::span<const BYTE> dialogTemplate);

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
