// PNG files through libpng: any colour type read to 32-bit pixels plus alpha, and writing of
// 32-bit pixel buffers (the X byte is ignored; the file is 8-bit RGB).
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "gdi/image/pixel_image.h"

namespace vx {

// The alpha of the result is empty when every pixel is opaque.
DecodeResult<PixelImage> DecodePng(std::span<const BYTE> file);

// `pixels` holds `height` rows of `stride` bytes, B, G, R, X each pixel, top row first.
// False when the buffer is too small for the size given or the file cannot be written. A file
// is replaced whole, as WriteFileAtomically does.
bool WritePng(std::vector<BYTE>& out, LONG width, LONG height, std::size_t stride, std::span<const BYTE> pixels);
bool WritePng(const std::filesystem::path& path, LONG width, LONG height, std::size_t stride,
              std::span<const BYTE> pixels);

} // namespace vx
