// A picture as a text property bag writes it: the picture's own file bytes in base64 after the
// format's name, "bmp:Qk0...", "ico:...", "wmf:...", "emf:...", or "none" for no picture.
#pragma once

#include <string>
#include <string_view>

#include "ole/picture.h"

namespace vx {

// "none" for a null, empty or uninitialised picture.
std::string FormatPictureText(IPicture* picture);

// S_OK with the picture (null for "none"); DISP_E_TYPEMISMATCH for text that is no picture
// line; CTL_E_INVALIDPICTURE when the data is damaged: not base64, not a picture file, or a
// file of another format than the one named.
HRESULT ParsePictureText(std::string_view text, IPictureDisp** picture);

}  // namespace vx
