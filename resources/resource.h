// The numbers of the module's resources: its dialogs and their items, icons, bitmap and
// strings. VXCmd32.rc defines each resource under these names and the C++ code loads them by
// the same names (through control/string_ids.h and designtime/proppage_ids.h), so each number
// is written once. Plain #defines, because resource compilers read this file too.
#pragma once

// Dialogs: the About box and the General property page.
#define IDD_ABOUTBOX_VXCMD 100
#define IDD_PROPPAGE_VXCMD 101

// Pictures: the About box's icons and the toolbox bitmap containers show for the control.
#define IDI_CONTROL 10
#define IDI_MAKER 202
#define IDB_TOOLBOX 1

// Items no code looks up.
#define IDC_STATIC -1

// The General page's items.
#define IDC_CAPTION 203
#define IDC_CAPTION_POSITION 205
#define IDC_MULTI_LINE 206
#define IDC_CHISEL_TEXT 207
#define IDC_BORDER_STYLE 209
#define IDC_BEVEL_WIDTH 212
#define IDC_TOGGLE 213
#define IDC_BUTTON_STATE 214
#define IDC_MOUSE_FOCUS 215
#define IDC_SIZE_PICTURE 216
#define IDC_ZOOM_FACTOR 217
#define IDC_DATA_METHOD 218
#define IDC_MOUSE_POINTER 220
#define IDC_STYLE 221
#define IDC_SAVE_AS_DEFAULT 222
#define IDC_RESET_DEFAULT 223
#define IDC_ABOUT 224
#define IDC_ENABLED 225
// Hidden carriers of values the page edits but never shows.
#define IDC_BACK_COLOR 226
#define IDC_FORE_COLOR 227
#define IDC_LIGHT_COLOR 228
#define IDC_SHADE_COLOR 229
#define IDC_BORDER_COLOR 230
#define IDC_CHISEL_COLOR 231
#define IDC_DISABLED_COLOR 232
#define IDC_TOOL_TIP 234
#define IDC_FONT_NAME 235
#define IDC_FONT_SIZE 236
#define IDC_FONT_BOLD 237
#define IDC_FONT_ITALIC 238
#define IDC_FONT_UNDERLINE 239
#define IDC_FONT_STRIKETHRU 240
#define IDC_HIDDEN_HEIGHT 241
#define IDC_HIDDEN_WIDTH 242

// Strings: the names the module registers, the page's tab and the control's verb.
#define IDS_USER_TYPE_NAME 1
#define IDS_PAGE_NAME 2
#define IDS_PAGE_CAPTION 101
#define IDS_VERB_PROPERTIES 200

// Refused property assignments.
#define IDS_PICTURE_FORMAT 1000
#define IDS_BEVEL_RANGE 1001
#define IDS_BUTTON_STATE_RANGE 1002
#define IDS_TOGGLE_RANGE 1003
#define IDS_ZOOM_FACTOR_RANGE 1004
#define IDS_CAPTION_POSITION_RANGE 1005
#define IDS_ROUNDED_CORNERS_RANGE 1006
#define IDS_BORDER_RANGE 1007
#define IDS_COLOR_SOURCE_RANGE 1008
#define IDS_SIZE_PICTURE_RANGE 1009
#define IDS_MOUSE_FOCUS_RANGE 1010
#define IDS_DATA_METHOD_RANGE 1011
#define IDS_MULTI_LINE_RANGE 1012
#define IDS_CHISEL_TEXT_RANGE 1013
#define IDS_MOUSE_ICON_KIND 2024
#define IDS_MOUSE_POINTER_RANGE 2025
#define IDS_BORDER_STYLE_RANGE 2036
#define IDS_APPEARANCE_RANGE 2051

// The defaults store: its file, its section and its key names.
#define IDS_INI_FILE 2000
#define IDS_INI_SECTION 2001
#define IDS_KEY_BEVEL_WIDTH 2002
#define IDS_KEY_BUTTON_STATE 2004
#define IDS_KEY_CAPTION_POSITION 2005
#define IDS_KEY_CHISEL_TEXT 2006
#define IDS_KEY_MOUSE_FOCUS 2007
#define IDS_KEY_MULTI_LINE 2008
#define IDS_KEY_SIZE_PICTURE 2010
#define IDS_KEY_TOGGLE 2011
#define IDS_KEY_ZOOM_FACTOR 2012
#define IDS_KEY_STYLE 2013
#define IDS_KEY_CHISEL_COLOR 2014
#define IDS_KEY_BORDER_COLOR 2015
#define IDS_KEY_DISABLED_COLOR 2016
#define IDS_KEY_LIGHT_COLOR 2017
#define IDS_KEY_SHADE_COLOR 2018
#define IDS_KEY_BACK_COLOR 2019
#define IDS_KEY_FORE_COLOR 2020
#define IDS_KEY_MOUSE_POINTER 2023
#define IDS_KEY_HEIGHT 2026
#define IDS_KEY_WIDTH 2027
#define IDS_DEFAULT_FONT_NAME 2028
#define IDS_KEY_FONT_BOLD 2029
#define IDS_KEY_FONT_ITALIC 2030
#define IDS_KEY_FONT_NAME 2031
#define IDS_KEY_FONT_SIZE 2032
#define IDS_KEY_FONT_STRIKETHRU 2033
#define IDS_KEY_FONT_UNDERLINE 2034
#define IDS_KEY_BORDER_STYLE 2035

// Data-source failures reported through the Error event.
#define IDS_DATA_PROVIDER_ERROR 2037
#define IDS_DATA_OUT_OF_MEMORY 2038
#define IDS_DATA_BAD_BOOKMARK 2039
#define IDS_DATA_ROW_DELETED 2040
#define IDS_DATA_UPDATE_IN_PROGRESS 2041
#define IDS_DATA_CANT_LOCK 2042
#define IDS_DATA_CHANGED 2044
#define IDS_DATA_SCHEMA_VIOLATION 2045
#define IDS_DATA_UNKNOWN_ERROR 2046
#define IDS_DATA_NOT_SUPPORTED 2047

// BorderStyle's values as property browsers show them.
#define IDS_BORDER_STYLE_NONE 2048
#define IDS_BORDER_STYLE_ROUNDED 2049
#define IDS_BORDER_STYLE_SQUARE 2050
