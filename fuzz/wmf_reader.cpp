// Placeable and standard Windows Metafiles from outside: parsing and playing them must never
// read out of bounds, whatever the records claim.
#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// Takes over `metafile` and deletes it at the end, so a caller must not use the handle afterwards.
void Play(HMETAFILE metafile, const RECT* bbox)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(32, 32, 1, 32, nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    if (bbox) {
        // The mode comes first because the fixed mapping modes ignore extents. A box from 100 to
        // 1100 has extent 1000, so x = 600 lands on pixel (600 - 100) * 32 / 1000 = 16.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, bbox->left, bbox->top, nullptr);
        SetWindowExtEx(dc, bbox->right - bbox->left, bbox->bottom - bbox->top, nullptr);
        SetViewportExtEx(dc, 32, 32, nullptr);
    }
    PlayMetaFile(dc, metafile);
    // The bitmap has to leave the DC before it can be deleted.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteMetaFile(metafile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const BYTE> bytes(data, size);
    if (const auto placeable = vx::ReadPlaceableMetafile(bytes)) {
        Play(placeable->metafile, &placeable->bbox);
    }
    // The same bytes are tried here too, whether or not the placeable reader took them.
    if (HMETAFILE standard = SetMetaFileBitsEx(static_cast<UINT>(size), data)) {
        Play(standard, nullptr);
    }
    return 0;
}
