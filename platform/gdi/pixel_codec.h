// Reading and writing pixels of packed rows in the DIB and bitmap formats: 1, 4 and 8 bits
// through a colour table, 16 bits as 5-5-5 (or bit fields), 24 and 32 bits as B, G, R (, X).
#pragma once

#include "gdi/gdi_types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace vx {

// Row sizes: DIB rows are padded to 4 bytes, rows of a device bitmap's bits to 2.
[[nodiscard]] constexpr std::size_t DibStride(long width, int bitsPixel)
{
    return static_cast<std::size_t>((width * bitsPixel + 31) / 32) * 4;
}
[[nodiscard]] constexpr std::size_t BitmapStride(long width, int bitsPixel)
{
    return static_cast<std::size_t>((width * bitsPixel + 15) / 16) * 2;
}

class PixelCodec {
public:
    // Null when the depth (or the bit-field masks) cannot be handled.
    [[nodiscard]] static std::optional<PixelCodec> Make(int bitsPixel, std::vector<RGBQUAD> table,
                                                        std::array<DWORD, 3> masks = {});

    [[nodiscard]] std::uint32_t Read(const BYTE* row, int x) const;
    // Indexed formats store the nearest colour of the table.
    void Write(BYTE* row, int x, std::uint32_t pixel) const;
    [[nodiscard]] int BitsPixel() const { return bitsPixel_; }
    // 32-bit pixels laid out as a surface's own words (0x00RRGGBB), so rows copy as they are.
    [[nodiscard]] bool IsSurfaceWord() const
    {
        return bitsPixel_ == 32 && masks_ == std::array<DWORD, 3>{0x00FF0000, 0x0000FF00, 0x000000FF};
    }

private:
    PixelCodec() = default;
    [[nodiscard]] BYTE NearestIndex(std::uint32_t pixel) const;
    [[nodiscard]] static std::uint32_t Field(DWORD value, DWORD mask);

    int bitsPixel_ = 0;
    std::vector<RGBQUAD> table_;
    std::array<DWORD, 3> masks_{};  // red, green, blue; for 16 and 32 bits
    mutable std::unordered_map<std::uint32_t, BYTE> nearest_;
};

// The colour tables the classic platform uses when it has to pick one: black and white for
// 1 bit, the 16 VGA colours for 4 bits, the standard palette for 8 bits.
[[nodiscard]] std::vector<RGBQUAD> DefaultColorTable(int bitsPixel);

} // namespace vx
