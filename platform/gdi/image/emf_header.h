// Enhanced metafiles: the header record (type 1, signature " EMF" at offset 40) and the record
// chain up to EMR_EOF are checked; nothing is played.
#pragma once

#include <span>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "portable/gdi/image_format.h"

namespace vx {

struct EnhMetafileInfo {
    RECT bounds{}; // device units, inclusive
    RECT frame{};  // 0.01 mm, inclusive
    DWORD bytes = 0;
    DWORD records = 0; // as the header counts them
    SIZE devicePixels{};
    SIZE deviceMillimeters{};

    // The picture's size in HIMETRIC: the frame's extent.
    [[nodiscard]] SIZE HimetricSize() const;
};

DecodeResult<EnhMetafileInfo> ParseEnhMetafile(std::span<const BYTE> file);

} // namespace vx
