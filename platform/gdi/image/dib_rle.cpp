#include "gdi/image/dib_rle.h"

#include <algorithm>

#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

// Writes colours at a position that moves bottom-up, as the stream counts rows. A run costs
// only the pixels it leaves in the image: those past the right edge or below the last row are
// not visited, whatever count the stream claims.
class ColorWriter {
public:
    ColorWriter(PixelImage& image, std::span<const DibColor> colors) : image_(image), colors_(colors) {}

    // `count` pixels from the current position; the i-th takes the colour of index(i).
    template <class IndexOf>
    void Run(std::int64_t count, IndexOf index) {
        if (y_ < image_.height) {
            const LONG row = image_.height - 1 - static_cast<LONG>(y_);
            const std::int64_t inside = std::clamp<std::int64_t>(image_.width - x_, 0, count);
            for (std::int64_t i = 0; i < inside; ++i) {
                const DibColor c = TableColor(colors_, index(i));
                image_.Set(static_cast<LONG>(x_ + i), row, c.red, c.green, c.blue);
            }
        }
        x_ += count;
    }
    void NextLine() { x_ = 0; ++y_; }
    void Move(BYTE dx, BYTE dy) { x_ += dx; y_ += dy; }

private:
    PixelImage& image_;
    std::span<const DibColor> colors_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

} // namespace

DecodeResult<std::size_t> DecodeRle(std::span<const BYTE> stream, WORD bitCount, std::span<const DibColor> colors,
                                    PixelImage& image) {
    const DibColor skipped = TableColor(colors, 0);
    image.Fill(skipped.red, skipped.green, skipped.blue);
    ColorWriter out(image, colors);
    const bool nibbles = bitCount == 4;
    ByteCursor in(stream);
    for (;;) {
        const BYTE count = in.U8();
        const BYTE value = in.U8();
        if (!in.ok()) return ImageError::Truncated;
        if (count > 0) {
            // Encoded run: one index, or for 4 bits two that alternate.
            out.Run(count, [&](std::int64_t i) {
                return nibbles ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value;
            });
            continue;
        }
        switch (value) {
        case 0: out.NextLine(); break;
        case 1: return in.position();
        case 2: {
            const BYTE dx = in.U8();
            const BYTE dy = in.U8();
            out.Move(dx, dy);
            break;
        }
        default: {
            // Absolute run of `value` indexes, padded to a 16-bit boundary.
            const std::size_t bytes = nibbles ? (value + 1u) / 2 : value;
            const auto run = in.Take(bytes);
            if (!in.ok()) return ImageError::Truncated;
            out.Run(value, [&](std::int64_t i) {
                return nibbles ? ((i % 2 == 0) ? run[i / 2] >> 4 : run[i / 2] & 0x0F) : run[i];
            });
            in.Skip(bytes % 2);
            break;
        }
        }
        if (!in.ok()) return ImageError::Truncated;
    }
}

} // namespace vx
