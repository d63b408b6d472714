// PNG reading of every colour type, writing from 32-bit pixel buffers, and damaged files.
#include <cstdio>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include "gdi/image/png_codec.h"
#include "image_fixtures.h"
#include "image_png_fixtures.h"

namespace vx {
namespace {

using test::Colors;
using test::MakePng;

constexpr COLORREF R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, W = 0xFFFFFF, K = 0;

TEST(ImagePng, ReadsEveryColourType) {
    const BYTE gray[] = {0, 0x80, 255};
    const BYTE grayAlpha[] = {0, 255, 0x80, 0x40, 255, 0};
    const BYTE rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    const BYTE rgba[] = {255, 0, 0, 255, 0, 255, 0, 10, 0, 0, 255, 0};
    const png_uint_16 linear[] = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535}; // 16 bits a channel
    const BYTE indexes[] = {2, 0, 1};
    const BYTE colormap[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    struct Case {
        const char* name;
        std::vector<BYTE> file;
        std::vector<COLORREF> colors;
        std::vector<BYTE> alpha;
    };
    const Case cases[] = {
        {"gray", MakePng(PNG_FORMAT_GRAY, 3, 1, gray), {K, 0x808080, W}, {}},
        {"gray and alpha", MakePng(PNG_FORMAT_GA, 3, 1, grayAlpha), {K, 0x808080, W}, {255, 0x40, 0}},
        {"RGB", MakePng(PNG_FORMAT_RGB, 3, 1, rgb), {R, G, B}, {}},
        {"RGBA", MakePng(PNG_FORMAT_RGBA, 3, 1, rgba), {R, G, B}, {255, 10, 0}},
        {"16-bit linear RGB", MakePng(PNG_FORMAT_LINEAR_RGB, 3, 1, linear), {R, G, B}, {}},
        {"palette", MakePng(PNG_FORMAT_RGB_COLORMAP, 3, 1, indexes, colormap, 3), {B, R, G}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        auto png = DecodePng(c.file);
        ASSERT_TRUE(png) << DescribeImageError(png.error());
        EXPECT_EQ(png->width, 3);
        EXPECT_EQ(png->height, 1);
        EXPECT_EQ(Colors(*png), c.colors);
        EXPECT_EQ(png->alpha, c.alpha);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(png->pixels[i * 4 + 3], 0) << "X byte of pixel " << i;
    }
}

TEST(ImagePng, WritesPaddedPixelRowsAndReadsThemBack) {
    // 3 x 2 pixels in rows of 16 bytes; the X bytes and the padding must not leak into the file.
    std::vector<BYTE> buffer(2 * 16, 0xEE);
    const COLORREF colors[] = {R, G, B, W, K, 0x123456};
    for (int i = 0; i < 6; ++i) {
        BYTE* p = &buffer[(i / 3) * 16 + (i % 3) * 4];
        p[0] = GetBValue(colors[i]);
        p[1] = GetGValue(colors[i]);
        p[2] = GetRValue(colors[i]);
    }
    std::vector<BYTE> file;
    ASSERT_TRUE(WritePng(file, 3, 2, 16, buffer));
    auto png = DecodePng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(Colors(*png), std::vector<COLORREF>(std::begin(colors), std::end(colors)));
    EXPECT_TRUE(png->alpha.empty());

    const vx::testing::TempFolder folder;
    const auto path = folder.path() / "written.png";
    ASSERT_TRUE(WritePng(path, 3, 2, 16, buffer));
    std::ifstream written(path, std::ios::binary);
    const std::vector<BYTE> onDisk{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_EQ(onDisk, file);
}

TEST(ImagePng, WritingRefusesBuffersTooSmallForTheSize) {
    std::vector<BYTE> file;
    const std::vector<BYTE> pixels(3 * 4 * 2);
    EXPECT_FALSE(WritePng(file, 3, 2, 8, pixels));   // stride shorter than a row
    EXPECT_FALSE(WritePng(file, 3, 3, 12, pixels));  // one row short
    EXPECT_FALSE(WritePng(file, 0, 2, 12, pixels));
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 3, 2, 12, pixels));
    EXPECT_TRUE(WritePng(file, 3, 2, 12, pixels));
}

// The CRC-32 of PNG chunks, to forge a header that is well formed but too large.
DWORD Crc32(std::span<const BYTE> bytes) {
    DWORD crc = 0xFFFFFFFF;
    for (BYTE b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PokeBigEndian(std::vector<BYTE>& bytes, std::size_t offset, DWORD value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<BYTE>(value >> (24 - 8 * i));
}

TEST(ImagePng, RejectsDamagedFiles) {
    const BYTE rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3};
    const auto good = MakePng(PNG_FORMAT_RGB, 2, 2, rgb);
    ASSERT_TRUE(DecodePng(good));

    auto notPng = good;
    notPng[1] = 'X';
    EXPECT_EQ(DecodePng(notPng).error(), ImageError::BadSignature);

    auto badCrc = good;
    badCrc[29] ^= 0xFF; // the IHDR chunk's CRC
    EXPECT_FALSE(DecodePng(badCrc));

    auto huge = good; // IHDR: width at 16, height at 20, CRC over type and data at 29
    PokeBigEndian(huge, 16, 20000);
    PokeBigEndian(huge, 20, 20000);
    PokeBigEndian(huge, 29, Crc32(std::span(huge).subspan(12, 17)));
    EXPECT_EQ(DecodePng(huge).error(), ImageError::TooLarge);

    // Every cut before the image data ends fails; libpng takes a file whose 12-byte IEND chunk
    // alone is missing, since the image is complete without it.
    constexpr std::size_t kIendSize = 12;
    for (std::size_t size = 0; size < good.size() - kIendSize; ++size) {
        EXPECT_FALSE(DecodePng(std::span(good).first(size))) << size;
    }
    EXPECT_TRUE(DecodePng(std::span(good).first(good.size() - kIendSize)));
}

} // namespace
} // namespace vx
