// Logical palettes. The display is true colour, so realising a palette maps nothing: it returns
// 0 changed entries, and palettes matter only as colour tables.
#pragma once

#include "gdi/gdi_types.h"

#include <vector>

HPALETTE CreatePalette(const LOGPALETTE* logPalette);
// Selects a palette into a DC and returns the previous one; background selection has no other
// effect on a true-colour display.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// The display's 256 system palette entries.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);

namespace vx {

// The standard 256-entry system palette: the 20 static colours (10 at each end), a 6 x 6 x 6
// colour cube and a grey ramp between them.
[[nodiscard]] const std::vector<PALETTEENTRY>& SystemPaletteEntries();
// The 20 static colours, the entries of DEFAULT_PALETTE.
[[nodiscard]] std::vector<PALETTEENTRY> DefaultPaletteEntries();

} // namespace vx
