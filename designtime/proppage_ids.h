// The dialog controls of the General page (template 101).
#pragma once

namespace page {

inline constexpr int Caption = 203;
inline constexpr int CaptionPosition = 205;
inline constexpr int MultiLine = 206;
inline constexpr int ChiselText = 207;
inline constexpr int BorderStyle = 209;
inline constexpr int BevelWidth = 212;
inline constexpr int Toggle = 213;
inline constexpr int ButtonState = 214;
inline constexpr int MouseFocus = 215;
inline constexpr int SizePicture = 216;
inline constexpr int ZoomFactor = 217;
inline constexpr int DataMethod = 218;
inline constexpr int MousePointer = 220;
inline constexpr int Style = 221;
inline constexpr int SaveAsDefault = 222;
inline constexpr int ResetDefault = 223;
inline constexpr int About = 224;
inline constexpr int Enabled = 225;
inline constexpr int BackColor = 226;
inline constexpr int ForeColor = 227;
inline constexpr int LightColor = 228;
inline constexpr int ShadeColor = 229;
inline constexpr int BorderColor = 230;
inline constexpr int ChiselColor = 231;
inline constexpr int DisabledColor = 232;
inline constexpr int ToolTip = 234;
inline constexpr int FontName = 235;
inline constexpr int FontSize = 236;
inline constexpr int FontBold = 237;
inline constexpr int FontItalic = 238;
inline constexpr int FontUnderline = 239;
inline constexpr int FontStrikethru = 240;
inline constexpr int HdnHeight = 241;
inline constexpr int HdnWidth = 242;

}  // namespace page
