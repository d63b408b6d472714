// The dialog controls of the General page (template 101), by resources/resource.h's numbers.
#pragma once

#include "resources/resource.h"

namespace page {

// Plain text, exchanged with a string field.
inline constexpr int Caption = IDC_CAPTION;
// A drop-down list whose selected position is the property's value.
inline constexpr int CaptionPosition = IDC_CAPTION_POSITION;
inline constexpr int MultiLine = IDC_MULTI_LINE;
inline constexpr int ChiselText = IDC_CHISEL_TEXT;
inline constexpr int BorderStyle = IDC_BORDER_STYLE;
// Text read as an integer and limited to 1 to 10 by the exchange.
inline constexpr int BevelWidth = IDC_BEVEL_WIDTH;
// A check box, exchanged as 0 or 1.
inline constexpr int Toggle = IDC_TOGGLE;
inline constexpr int ButtonState = IDC_BUTTON_STATE;
inline constexpr int MouseFocus = IDC_MOUSE_FOCUS;
inline constexpr int SizePicture = IDC_SIZE_PICTURE;
// Text parsed as a float; Reset Default shows it as "1.".
inline constexpr int ZoomFactor = IDC_ZOOM_FACTOR;
inline constexpr int DataMethod = IDC_DATA_METHOD;
// A list too, but its position 16 stands for the value 99.
inline constexpr int MousePointer = IDC_MOUSE_POINTER;
inline constexpr int Style = IDC_STYLE;
// The three push buttons carry no property; OnCommand looks their ids up in its handler table.
inline constexpr int SaveAsDefault = IDC_SAVE_AS_DEFAULT;
inline constexpr int ResetDefault = IDC_RESET_DEFAULT;
inline constexpr int About = IDC_ABOUT;
inline constexpr int Enabled = IDC_ENABLED;
// The colour controls hold signed decimal text, not hexadecimal.
inline constexpr int BackColor = IDC_BACK_COLOR;
inline constexpr int ForeColor = IDC_FORE_COLOR;
inline constexpr int LightColor = IDC_LIGHT_COLOR;
inline constexpr int ShadeColor = IDC_SHADE_COLOR;
inline constexpr int BorderColor = IDC_BORDER_COLOR;
inline constexpr int ChiselColor = IDC_CHISEL_COLOR;
inline constexpr int DisabledColor = IDC_DISABLED_COLOR;
inline constexpr int ToolTip = IDC_TOOL_TIP;
inline constexpr int FontName = IDC_FONT_NAME;
inline constexpr int FontSize = IDC_FONT_SIZE;
inline constexpr int FontBold = IDC_FONT_BOLD;
inline constexpr int FontItalic = IDC_FONT_ITALIC;
inline constexpr int FontUnderline = IDC_FONT_UNDERLINE;
inline constexpr int FontStrikethru = IDC_FONT_STRIKETHRU;
// Saved under the height and width keys, but left alone by Reset Default.
inline constexpr int HdnHeight = IDC_HIDDEN_HEIGHT;
inline constexpr int HdnWidth = IDC_HIDDEN_WIDTH;

}  // namespace page
