// Windows-1252 bytes to Unicode code points.
#pragma once

namespace vx {

// The code point of a Windows-1252 byte; the five bytes the code page leaves undefined map to
// the C1 control of the same value, as the system's conversion does.
[[nodiscard]] char32_t Cp1252ToUnicode(unsigned char byte);

}  // namespace vx
