// Pictures and their file bytes, the form a property set saves them in. The Windows build
// implements these with the system's picture loader.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ole/picture.h"

namespace vx {

// Loads a BMP, ICO (or CUR), placeable WMF, EMF or PNG file (PNG as a bitmap). Bytes that are
// no picture, or a damaged one, give CTL_E_INVALIDPICTURE.
HRESULT LoadPictureFromBytes(std::span<const BYTE> bytes, IPicture** picture);

// A picture as a file: "bmp", "ico", "wmf" or "emf" and its bytes; "" and no bytes for an
// empty or uninitialised picture. A loaded picture gives back the bytes it came from (a PNG's
// as a BMP, since property sets carry only those four), one made from a handle an encoding of it.
struct PictureFile {
    std::string format;
    std::vector<BYTE> bytes;
};
PictureFile PictureFileBytes(IPicture* picture);

}  // namespace vx
