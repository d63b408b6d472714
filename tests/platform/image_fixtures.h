// Builders for small picture files, so each test shows the bytes that matter to it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi/image/byte_writer.h"
#include "gdi/image/pixel_image.h"

namespace vx::test {

// A DIB as a file stores it: the caller gives the pixel rows exactly as they lie in the file.
struct DibSpec {
    DWORD headerSize = 40; // 12 (core), 40, 56, 108 or 124
    LONG width = 0;
    LONG height = 0; // negative: top-down
    WORD bitCount = 0;
    DWORD compression = 0;
    std::vector<DWORD> masks;      // after a 40-byte header, inside longer ones
    std::vector<COLORREF> palette; // 0x00BBGGRR, written as the header's kind of entry
    DWORD colorsUsed = 0;
    DWORD sizeImage = 0;
    std::vector<BYTE> bits;
};

inline std::vector<BYTE> MakeDib(const DibSpec& shape) {
    std::vector<BYTE> dib;
    ByteWriter out(dib);
    out.U32(shape.headerSize);
    if (shape.headerSize == 12) {
        out.U16(static_cast<WORD>(shape.width));
        out.U16(static_cast<WORD>(shape.height));
        out.U16(1);
        out.U16(shape.bitCount);
    } else {
        out.S32(shape.width);
        out.S32(shape.height);
        out.U16(1);
        out.U16(shape.bitCount);
        out.U32(shape.compression);
        out.U32(shape.sizeImage);
        out.U32(0);
        out.U32(0);
        out.U32(shape.colorsUsed);
        out.U32(0);
        for (DWORD mask : shape.masks) out.U32(mask);
        const std::size_t written = 40 + (shape.headerSize > 40 ? 4 * shape.masks.size() : 0);
        for (std::size_t i = written; i < shape.headerSize && shape.headerSize > 40; ++i) out.U8(0);
    }
    for (COLORREF c : shape.palette) {
        out.U8(GetBValue(c));
        out.U8(GetGValue(c));
        out.U8(GetRValue(c));
        if (shape.headerSize != 12) out.U8(0);
    }
    out.Bytes(shape.bits);
    return dib;
}

inline std::vector<BYTE> MakeBmp(const DibSpec& shape) {
    const std::vector<BYTE> dib = MakeDib(shape);
    std::vector<BYTE> file;
    ByteWriter out(file);
    out.U16(0x4D42);
    out.U32(static_cast<DWORD>(14 + dib.size()));
    out.U32(0);
    out.U32(static_cast<DWORD>(14 + dib.size() - shape.bits.size()));
    out.Bytes(dib);
    return file;
}

// The image's pixels as COLORREFs, top row first.
inline std::vector<COLORREF> Colors(const PixelImage& image) {
    std::vector<COLORREF> colors;
    for (LONG y = 0; y < image.height; ++y) {
        for (LONG x = 0; x < image.width; ++x) colors.push_back(image.At(x, y));
    }
    return colors;
}

inline PixelImage ImageOf(LONG width, LONG height, const std::vector<COLORREF>& colors) {
    PixelImage image(width, height);
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            const COLORREF c = colors[y * width + x];
            image.Set(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return image;
}

inline std::vector<BYTE> ReadTestFile(const std::string& name) {
    std::ifstream file(std::filesystem::path(VX_TEST_DATA) / "pictures" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file of a fuzzer's seed corpus (fuzz/corpus/<fuzzer>/), where the inputs it found are kept.
inline std::vector<BYTE> ReadSeedFile(const std::string& fuzzer, const std::string& name) {
    std::ifstream file(std::filesystem::path(VX_SOURCE_DIR) / "fuzz" / "corpus" / fuzzer / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void Poke32(std::vector<BYTE>& bytes, std::size_t offset, DWORD value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
}
inline void Poke16(std::vector<BYTE>& bytes, std::size_t offset, WORD value) {
    bytes[offset] = static_cast<BYTE>(value);
    bytes[offset + 1] = static_cast<BYTE>(value >> 8);
}

} // namespace vx::test
