// Copying pixels between surfaces with scaling, mirroring, colour conversion and a raster
// operation (platform-internal): the work behind BitBlt, StretchBlt and StretchDIBits.
#pragma once

#include "gdi/raster.h"

namespace vx {

// Where source pixels come from and how their colours reach the destination.
struct BlitSource {
    const Surface* surface = nullptr;
    // Monochrome to colour: black takes the destination's text colour, white its background.
    // Colour to monochrome: the source DC's background colour becomes white, the rest black.
    bool monochrome = false;
    COLORREF background = 0x00FFFFFF;  // the source DC's, for colour to monochrome
};

// One axis of a blit in device pixels: origin and signed extent (negative mirrors).
struct Span {
    LONG origin;
    LONG extent;
};

void StretchDevice(DcObject& dest, Span destX, Span destY, const BlitSource* source, Span srcX, Span srcY,
                   BYTE rop3);

} // namespace vx
