// A picture's palette selected into a DC for one drawing step and realised; the previous
// palette goes back when the step ends. A picture without a palette selects nothing.
#pragma once

#include "gdi/palette.h"

namespace render {

class PaletteSelection {
public:
    PaletteSelection(HDC dc, HPALETTE palette, BOOL background, BOOL restoreBackground)
        : dc_(dc), restoreBackground_(restoreBackground) {
        if (!palette) return;
        previous_ = SelectPalette(dc, palette, background);
        changed_ = RealizePalette(dc);
    }
    ~PaletteSelection() {
        if (previous_) SelectPalette(dc_, previous_, restoreBackground_);
    }
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;

    // The palette entries that realising changed (none on a true-colour display).
    [[nodiscard]] UINT Changed() const { return changed_; }

private:
    HDC dc_;
    BOOL restoreBackground_;
    HPALETTE previous_ = nullptr;
    UINT changed_ = 0;
};

}  // namespace render
