// String-table numbers the control loads: its user type name, the property error messages,
// the INI key names of the defaults store and the default font face.
#pragma once

#include "base/types.h"

namespace ids {

inline constexpr UINT UserTypeName = 1;  // "Tessarin Command Button"

// Property error messages.
inline constexpr UINT PictureFormat = 1000;
inline constexpr UINT BevelRange = 1001;
inline constexpr UINT ButtonStateRange = 1002;
inline constexpr UINT ToggleRange = 1003;
inline constexpr UINT ZoomFactorRange = 1004;
inline constexpr UINT CaptionPositionRange = 1005;
inline constexpr UINT RoundedCornersRange = 1006;
inline constexpr UINT BorderRange = 1007;
inline constexpr UINT ColorSourceRange = 1008;
inline constexpr UINT SizePictureRange = 1009;
inline constexpr UINT MouseFocusRange = 1010;
inline constexpr UINT DataMethodRange = 1011;
inline constexpr UINT MultiLineRange = 1012;
inline constexpr UINT ChiselTextRange = 1013;
inline constexpr UINT MouseIconKind = 2024;
inline constexpr UINT MousePointerRange = 2025;
inline constexpr UINT BorderStyleRange = 2036;
inline constexpr UINT AppearanceRange = 2051;

// The defaults store's file and section, and its key names.
inline constexpr UINT IniFile = 2000;
inline constexpr UINT IniSection = 2001;
inline constexpr UINT KeyBevelWidth = 2002;
inline constexpr UINT KeyButtonState = 2004;
inline constexpr UINT KeyCaptionPosition = 2005;
inline constexpr UINT KeyChiselText = 2006;
inline constexpr UINT KeyMouseFocus = 2007;
inline constexpr UINT KeyMultiLine = 2008;
inline constexpr UINT KeySizePicture = 2010;
inline constexpr UINT KeyToggle = 2011;
inline constexpr UINT KeyZoomFactor = 2012;
inline constexpr UINT KeyStyle = 2013;
inline constexpr UINT KeyChiselColor = 2014;
inline constexpr UINT KeyBorderColor = 2015;
inline constexpr UINT KeyDisabledColor = 2016;
inline constexpr UINT KeyLightColor = 2017;
inline constexpr UINT KeyShadeColor = 2018;
inline constexpr UINT KeyBackColor = 2019;
inline constexpr UINT KeyForeColor = 2020;
inline constexpr UINT KeyMousePointer = 2023;
inline constexpr UINT KeyHeight = 2026;
inline constexpr UINT KeyWidth = 2027;
inline constexpr UINT DefaultFontName = 2028;  // "MS Sans Serif"
inline constexpr UINT KeyFontBold = 2029;
inline constexpr UINT KeyFontItalic = 2030;
inline constexpr UINT KeyFontName = 2031;
inline constexpr UINT KeyFontSize = 2032;
inline constexpr UINT KeyFontStrikethru = 2033;
inline constexpr UINT KeyFontUnderline = 2034;
inline constexpr UINT KeyBorderStyle = 2035;

}  // namespace ids
