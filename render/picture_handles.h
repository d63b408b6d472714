// The GDI handles inside a held picture. OLE hands them over as 32-bit values; here they are
// table numbers, so they convert back without loss.
#pragma once

#include <cstdint>

#include "framework/pictholder.h"

namespace render {

[[nodiscard]] inline HBITMAP PictureBitmap(const CPictureHolder& holder) {
    OLE_HANDLE handle = 0;
    if (!holder.m_pPict || FAILED(holder.m_pPict->get_Handle(&handle))) return nullptr;
    return reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
}

[[nodiscard]] inline HPALETTE PicturePalette(const CPictureHolder& holder) {
    OLE_HANDLE handle = 0;
    if (!holder.m_pPict || FAILED(holder.m_pPict->get_hPal(&handle))) return nullptr;
    return reinterpret_cast<HPALETTE>(static_cast<std::uintptr_t>(handle));
}

}  // namespace render
