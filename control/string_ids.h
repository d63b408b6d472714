// String-table numbers the control loads: its user type name, the property error messages,
// the INI key names of the defaults store and the default font face. The numbers themselves
// are resources/resource.h's, which the resource script shares.
#pragma once

#include "base/types.h"
#include "resources/resource.h"

namespace ids {

inline constexpr UINT UserTypeName = IDS_USER_TYPE_NAME;  // "Tessarin Command Button"

// Property error messages.
inline constexpr UINT PictureFormat = IDS_PICTURE_FORMAT;
inline constexpr UINT BevelRange = IDS_BEVEL_RANGE;
inline constexpr UINT ButtonStateRange = IDS_BUTTON_STATE_RANGE;
inline constexpr UINT ToggleRange = IDS_TOGGLE_RANGE;
inline constexpr UINT ZoomFactorRange = IDS_ZOOM_FACTOR_RANGE;
inline constexpr UINT CaptionPositionRange = IDS_CAPTION_POSITION_RANGE;
inline constexpr UINT RoundedCornersRange = IDS_ROUNDED_CORNERS_RANGE;
inline constexpr UINT BorderRange = IDS_BORDER_RANGE;
inline constexpr UINT ColorSourceRange = IDS_COLOR_SOURCE_RANGE;
inline constexpr UINT SizePictureRange = IDS_SIZE_PICTURE_RANGE;
inline constexpr UINT MouseFocusRange = IDS_MOUSE_FOCUS_RANGE;
inline constexpr UINT DataMethodRange = IDS_DATA_METHOD_RANGE;
inline constexpr UINT MultiLineRange = IDS_MULTI_LINE_RANGE;
inline constexpr UINT ChiselTextRange = IDS_CHISEL_TEXT_RANGE;
inline constexpr UINT MouseIconKind = IDS_MOUSE_ICON_KIND;
inline constexpr UINT MousePointerRange = IDS_MOUSE_POINTER_RANGE;
inline constexpr UINT BorderStyleRange = IDS_BORDER_STYLE_RANGE;
inline constexpr UINT AppearanceRange = IDS_APPEARANCE_RANGE;

// The defaults store's file and section, and its key names.
inline constexpr UINT IniFile = IDS_INI_FILE;
inline constexpr UINT IniSection = IDS_INI_SECTION;
inline constexpr UINT KeyBevelWidth = IDS_KEY_BEVEL_WIDTH;
inline constexpr UINT KeyButtonState = IDS_KEY_BUTTON_STATE;
inline constexpr UINT KeyCaptionPosition = IDS_KEY_CAPTION_POSITION;
inline constexpr UINT KeyChiselText = IDS_KEY_CHISEL_TEXT;
inline constexpr UINT KeyMouseFocus = IDS_KEY_MOUSE_FOCUS;
inline constexpr UINT KeyMultiLine = IDS_KEY_MULTI_LINE;
inline constexpr UINT KeySizePicture = IDS_KEY_SIZE_PICTURE;
inline constexpr UINT KeyToggle = IDS_KEY_TOGGLE;
inline constexpr UINT KeyZoomFactor = IDS_KEY_ZOOM_FACTOR;
inline constexpr UINT KeyStyle = IDS_KEY_STYLE;
inline constexpr UINT KeyChiselColor = IDS_KEY_CHISEL_COLOR;
inline constexpr UINT KeyBorderColor = IDS_KEY_BORDER_COLOR;
inline constexpr UINT KeyDisabledColor = IDS_KEY_DISABLED_COLOR;
inline constexpr UINT KeyLightColor = IDS_KEY_LIGHT_COLOR;
inline constexpr UINT KeyShadeColor = IDS_KEY_SHADE_COLOR;
inline constexpr UINT KeyBackColor = IDS_KEY_BACK_COLOR;
inline constexpr UINT KeyForeColor = IDS_KEY_FORE_COLOR;
inline constexpr UINT KeyMousePointer = IDS_KEY_MOUSE_POINTER;
inline constexpr UINT KeyHeight = IDS_KEY_HEIGHT;
inline constexpr UINT KeyWidth = IDS_KEY_WIDTH;
inline constexpr UINT DefaultFontName = IDS_DEFAULT_FONT_NAME;  // "MS Sans Serif"
inline constexpr UINT KeyFontBold = IDS_KEY_FONT_BOLD;
inline constexpr UINT KeyFontItalic = IDS_KEY_FONT_ITALIC;
inline constexpr UINT KeyFontName = IDS_KEY_FONT_NAME;
inline constexpr UINT KeyFontSize = IDS_KEY_FONT_SIZE;
inline constexpr UINT KeyFontStrikethru = IDS_KEY_FONT_STRIKETHRU;
inline constexpr UINT KeyFontUnderline = IDS_KEY_FONT_UNDERLINE;
inline constexpr UINT KeyBorderStyle = IDS_KEY_BORDER_STYLE;

}  // namespace ids
