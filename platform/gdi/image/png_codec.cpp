/*
 * Converts between PNG bytes and 32-bit pixels in memory. Reading checks the signature and the
 * size limits before it allocates pixels, then splits the decoded alpha into its own plane.
 * Writing checks the buffer, packs the rows to 24-bit BGR and encodes them into a vector; the path
 * overload passes that vector on to WriteFileAtomically.
 */
#include "gdi/image/png_codec.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <png.h>

#include "gdi/image/image_limits.h"
#include "system/file_io.h"

namespace vx {
namespace {

// libpng's simplified interface keeps its longjmp error handling inside the library: every
// call reports failure through its result and the image's message, so nothing here jumps.
struct PngImageHandle {
    png_image image{};
    // libpng requires a zeroed image with its version set before the first call.
    PngImageHandle() { image.version = PNG_IMAGE_VERSION; }
    ~PngImageHandle() { png_image_free(&image); }
    // A copy would free the same libpng state twice.
    PngImageHandle(const PngImageHandle&) = delete;
    PngImageHandle& operator=(const PngImageHandle&) = delete;
};

bool FitsBuffer(LONG width, LONG height, std::size_t stride, std::span<const BYTE> pixels) {
    if (!WithinImageLimits(width, height)) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The last row needs no padding: width 2, height 3 and stride 12 need 12 * 2 + 8 = 32 bytes.
    // The limits check above guarantees a height of at least 1, so height - 1 cannot wrap.
    return stride >= rowBytes && stride * (static_cast<std::size_t>(height) - 1) + rowBytes <= pixels.size();
}

} // namespace

DecodeResult<PixelImage> DecodePng(std::span<const BYTE> file) {
    static constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < sizeof kSignature) return ImageError::Truncated;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) return ImageError::BadSignature;

    PngImageHandle reader;
    if (!png_image_begin_read_from_memory(&reader.image, file.data(), file.size())) return ImageError::BadHeader;
    const auto width = static_cast<std::int64_t>(reader.image.width);
    const auto height = static_cast<std::int64_t>(reader.image.height);
    // Only the header has been read so far, so a huge claimed size is refused before the pixel
    // buffer exists.
    if (!WithinImageLimits(width, height)) return ImageError::TooLarge;

    // BGRA is our pixel layout with alpha in the X byte, which then moves to its own plane.
    reader.image.format = PNG_FORMAT_BGRA;
    PixelImage result(static_cast<LONG>(width), static_cast<LONG>(height));
    // Row stride 0 means tightly packed rows, which is PixelImage's layout.
    if (!png_image_finish_read(&reader.image, nullptr, result.pixels.data(), 0, nullptr)) return ImageError::BadData;

    result.alpha.resize(static_cast<std::size_t>(width * height));
    bool opaque = true;
    for (std::size_t i = 0; i < result.alpha.size(); ++i) {
        BYTE& x = result.pixels[i * 4 + 3];
        result.alpha[i] = x;
        opaque = opaque && x == 255;
        x = 0;
    }
    if (opaque) result.alpha.clear();
    return result;
}

bool WritePng(std::vector<BYTE>& out, LONG width, LONG height, std::size_t stride, std::span<const BYTE> pixels) {
    if (!FitsBuffer(width, height, stride, pixels)) return false;
    std::vector<BYTE> bgr(static_cast<std::size_t>(width) * height * 3);
    for (LONG y = 0; y < height; ++y) {
        const BYTE* src = &pixels[y * stride];
        BYTE* dst = &bgr[static_cast<std::size_t>(y) * width * 3];
        for (LONG x = 0; x < width; ++x) std::copy_n(src + x * 4, 3, dst + x * 3);
    }

    PngImageHandle writer;
    writer.image.width = static_cast<png_uint_32>(width);
    writer.image.height = static_cast<png_uint_32>(height);
    writer.image.format = PNG_FORMAT_BGR;
    png_alloc_size_t size = 0;
    // This first pass has no output buffer and only yields the size; the second call encodes into
    // `out` and updates `size` to the bytes written.
    if (!png_image_write_get_memory_size(writer.image, size, 0, bgr.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&writer.image, out.data(), &size, 0, bgr.data(), 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool WritePng(const std::filesystem::path& path, LONG width, LONG height, std::size_t stride,
              std::span<const BYTE> pixels) {
    std::vector<BYTE> bytes;
    // A failed encode returns before the path is touched, so a file already there stays as it was.
    if (!WritePng(bytes, width, height, stride, pixels)) return false;
    return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace vx
