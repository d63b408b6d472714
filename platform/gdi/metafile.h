// Windows Metafiles. A metafile DC records real WMF records: StretchDIBits (META_STRETCHDIB),
// PatBlt, Rectangle, the selection of brushes and pens (with their creation and deletion), the
// background and text colours and modes, the stretch and mapping modes, window and viewport
// origins and extents, SaveDC and RestoreDC. Every other call draws and records nothing.
#pragma once

#include "gdi/gdi_types.h"

#include <optional>
#include <span>
#include <vector>

// fileName null: a memory metafile; otherwise CloseMetaFile also writes the file.
HDC CreateMetaFileA(LPCSTR fileName);
HMETAFILE CloseMetaFile(HDC dc);
// Copies the metafile's bytes (header and records); returns their count, or the size needed
// when buffer is null.
UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* buffer);
// A metafile from its bytes; null when they are not a well-formed metafile.
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
// fileName null: a copy in memory; otherwise the copy is also written to the file.
HMETAFILE CopyMetaFileA(HMETAFILE metafile, LPCSTR fileName);
HMETAFILE GetMetaFileA(LPCSTR fileName);
BOOL DeleteMetaFile(HMETAFILE metafile);
// Plays the records through the DC's own operations: STRETCHDIB, DIBSTRETCHBLT, DIBBITBLT,
// STRETCHBLT and BITBLT with a bitmap, PATBLT, RECTANGLE, brush and pen creation, selection and
// deletion, the colour, mode, mapping, window and viewport records, SAVEDC and RESTOREDC; other
// records are skipped. The DC's state is restored afterwards and the objects the metafile made
// are deleted. FALSE when the metafile is damaged (records before the damage are played).
BOOL PlayMetaFile(HDC dc, HMETAFILE metafile);

namespace vx {

// The 22-byte placeable header (key, bounding box in metafile units, units per inch, checksum)
// followed by the metafile.
bool WritePlaceableMetafile(HMETAFILE metafile, RECT bbox, WORD inch, std::vector<BYTE>& out);

struct PlaceableMetafile {
    HMETAFILE metafile;  // the caller deletes it
    RECT bbox;
    WORD inch;
};
// Rejects a wrong key or checksum, an empty box, 0 units per inch and a damaged metafile.
[[nodiscard]] std::optional<PlaceableMetafile> ReadPlaceableMetafile(std::span<const BYTE> bytes);

} // namespace vx
