// The predefined dialog controls: static texts, icons and black frames ("STATIC"), edits
// ("EDIT": one line, scrolling horizontally, optionally read-only), drop-down lists
// ("COMBOBOX": no typing, unsorted), check boxes and push buttons ("BUTTON"). Each paints itself
// with its dialog's font and tells its parent of user changes through WM_COMMAND with its id in
// the low word, the notification code in the high word and its handle in lParam.
//
// They answer the user's real input as a host routes it (pointer messages to the capture window
// else the window under the pointer, keys and characters to the focus window): a left click
// gives an edit, combo box or button the focus (a static never takes it; with SS_NOTIFY it
// tells STN_CLICKED); an edit is typed in; a button is pressed and clicked; a combo box opens
// its list. Each file tells the details.
//
// Program changes notify as the classic controls do: setting an edit's text sends EN_CHANGE;
// BM_SETCHECK and CB_SETCURSEL send nothing. The User... functions below stand in for the
// user where a script acts on a control without a pointer, and notify like the real input.
#pragma once

#include <string_view>

#include "base/types.h"

inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;

// Static styles (the low bits pick the kind).
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKRECT = 0x4;
inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr WORD STN_CLICKED = 0;

// Edit styles, messages and notifications.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr UINT EM_GETSEL = 0x00B0;  // wParam, lParam: DWORD* for the start and end, or null
inline constexpr UINT EM_SETSEL = 0x00B1;  // start -1: no selection; end -1: the end of the text
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr WORD EN_CHANGE = 0x0300;

// Button styles, messages, states and notifications.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;  // wParam TRUE: the pushed look
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;
inline constexpr WORD BN_CLICKED = 0;

// Combo box styles, messages and notifications.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;  // wParam TRUE opens the list, FALSE closes it
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;

// WM_GETDLGCODE answers (wParam: the key, lParam: the MSG or null): what a control wants of the
// keys IsDialogMessageA would otherwise take, and what kind of control it is.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;  // this key message: pass it on to me
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Static: the icon to show.
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;

inline WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16)); }

namespace vx {

// Registers the classes "STATIC", "EDIT", "BUTTON" and "COMBOBOX" unless they exist.
void RegisterDialogControlClasses();

// Which predefined control a window is; `none` for any other window.
enum class DialogControlKind { none, text, edit, pushButton, checkBox, dropList };
[[nodiscard]] DialogControlKind KindOfDialogControl(HWND window);

// What a user does with a control; each notifies the parent as the real input would. TRUE when
// the control took it (an enabled control of the right kind; a position within the list).
BOOL UserTypes(HWND edit, std::string_view text);
BOOL UserClicks(HWND button);
BOOL UserPicks(HWND comboBox, int position);

}  // namespace vx
