#include "gdi/image/dib_rle.h"

#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

// Writes indexes at a position that moves bottom-up, as the stream counts rows; pixels outside
// the image (a run past the right edge, a delta below the last row) are dropped.
class IndexWriter {
public:
    IndexWriter(std::vector<BYTE>& indexes, LONG width, LONG height)
        : indexes_(indexes), width_(width), height_(height) {}

    void Put(BYTE index) {
        if (x_ < width_ && y_ < height_) {
            indexes_[static_cast<std::size_t>(height_ - 1 - y_) * width_ + x_] = index;
        }
        ++x_;
    }
    void NextLine() { x_ = 0; ++y_; }
    void Move(BYTE dx, BYTE dy) { x_ += dx; y_ += dy; }

private:
    std::vector<BYTE>& indexes_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    LONG width_;
    LONG height_;
};

} // namespace

DecodeResult<std::size_t> DecodeRle(std::span<const BYTE> stream, WORD bitCount, LONG width, LONG height,
                                    std::vector<BYTE>& indexes) {
    indexes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    IndexWriter out(indexes, width, height);
    const bool nibbles = bitCount == 4;
    ByteCursor in(stream);
    for (;;) {
        const BYTE count = in.U8();
        const BYTE value = in.U8();
        if (!in.ok()) return ImageError::Truncated;
        if (count > 0) {
            // Encoded run: one index, or for 4 bits two that alternate.
            for (int i = 0; i < count; ++i) {
                out.Put(nibbles ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value);
            }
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
            auto run = in.Take(bytes);
            for (int i = 0; i < value && !run.empty(); ++i) {
                out.Put(nibbles ? ((i % 2 == 0) ? run[i / 2] >> 4 : run[i / 2] & 0x0F) : run[i]);
            }
            in.Skip(bytes % 2);
            break;
        }
        }
        if (!in.ok()) return ImageError::Truncated;
    }
}

} // namespace vx
