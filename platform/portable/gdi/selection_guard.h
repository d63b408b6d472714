// Selects an object (or a palette) into a DC and puts the previous one back when it goes out of
// scope, so that no painting path leaves a selection behind.
#pragma once

#include "gdi/objects.h"
#include "gdi/palette.h"

namespace vx {

class SelectionGuard {
public:
    // A palette is selected with SelectPalette, as a background palette unless told otherwise.
    SelectionGuard(HDC dc, HGDIOBJ object, BOOL paletteBackground = TRUE)
        : dc_(dc), palette_(GetObjectType(object) == OBJ_PAL), background_(paletteBackground)
    {
        previous_ = palette_ ? SelectPalette(dc, static_cast<HPALETTE>(object), background_) : SelectObject(dc, object);
    }
    ~SelectionGuard()
    {
        if (!previous_) {
            return;
        }
        if (palette_) {
            SelectPalette(dc_, static_cast<HPALETTE>(previous_), background_);
        } else {
            SelectObject(dc_, previous_);
        }
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

    // The object the selection replaced; null when the selection failed.
    [[nodiscard]] HGDIOBJ Previous() const { return previous_; }

private:
    HDC dc_;
    bool palette_;
    BOOL background_;
    HGDIOBJ previous_ = nullptr;
};

} // namespace vx
