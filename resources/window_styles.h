// The classic window, dialog and control styles and the predefined control classes (by atom)
// that VXCmd32.rc names. Only resource scripts include this: C++ takes the same names from
// the platform's window headers.
#pragma once

#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

#define DS_MODALFRAME 0x0080
#define DS_CONTROL 0x0400

#define SS_LEFT 0x0000
#define SS_CENTER 0x0001
#define SS_RIGHT 0x0002
#define SS_ICON 0x0003
#define SS_BLACKFRAME 0x0007
#define SS_NOPREFIX 0x0080

#define ES_LEFT 0x0000
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800

#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_AUTOCHECKBOX 0x0003

#define CBS_DROPDOWNLIST 0x0003

// Class atoms: a CONTROL that names its class by atom keeps the atom in the template.
#define BUTTON_CLASS 0x0080
#define EDIT_CLASS 0x0081
#define STATIC_CLASS 0x0082
#define COMBOBOX_CLASS 0x0085

// The OK button's id, which the dialog manager gives Enter.
#define IDOK 1
