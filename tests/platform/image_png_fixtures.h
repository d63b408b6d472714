// PNG files of any colour type, written with libpng's own encoder for the decoder's tests.
#pragma once

#include <vector>

#include <png.h>

#include "base/types.h"

namespace vx::test {

// `format` is a PNG_FORMAT_ value; `pixels` as that format lays them out, top row first.
inline std::vector<BYTE> MakePng(png_uint_32 format, png_uint_32 width, png_uint_32 height, const void* pixels,
                                 const void* colormap = nullptr, png_uint_32 colormapEntries = 0) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    image.colormap_entries = colormapEntries;
    png_alloc_size_t size = 0;
    std::vector<BYTE> out;
    if (png_image_write_get_memory_size(image, size, 0, pixels, 0, colormap)) {
        out.resize(size);
        png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap);
        out.resize(size);
    }
    png_image_free(&image);
    return out;
}

} // namespace vx::test
