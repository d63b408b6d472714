// BMP decoding across depths, header versions, row orders and compressions; damaged files.
#include <functional>

#include <gtest/gtest.h>

#include "gdi/image/bmp_file.h"
#include "image_fixtures.h"

namespace vx {
namespace {

using test::Colors;
using test::DibSpec;
using test::MakeBmp;

// COLORREF values, with red in the low byte. BMP files store blue first, so R appears as the bytes
// 0, 0, 0xFF in the 24-bit rows below.
constexpr COLORREF R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, W = 0xFFFFFF, K = 0, Grey = 0x808080;
const std::vector<COLORREF> kSixColors = {R, G, B, W, K, Grey};

// The 12-byte core header has no field for the number of colours, so an 8-bit file must carry all
// 256 entries. Those after the first six are black.
std::vector<COLORREF> FullCorePalette() {
    std::vector<COLORREF> palette(256, 0);
    std::copy(kSixColors.begin(), kSixColors.end(), palette.begin());
    return palette;
}

// A 3 x 2 image given by its two rows, top row first, as stored (padding included).
struct DepthCase {
    const char* name;
    DibSpec shape; // everything but height and bits
    std::vector<BYTE> topRow, bottomRow;
    std::vector<COLORREF> expected; // top row first
};

// Each case encodes the same picture where its depth allows it: red, green, blue over white,
// black, grey. The 1-bit case has only two colours, and the 16-bit ones cannot hold 0x80 exactly,
// so these list their own results.
std::vector<DepthCase> DepthCases() {
    const std::vector<COLORREF> rgbwkg = {R, G, B, W, K, Grey};
    // How the 16-bit greys come out: 0x4210 holds 16 in each 5-bit channel, and repeating the top
    // bits gives 16 * 8 + 16 / 4 = 132, or 0x84. In 5-6-5, 0x8410 has 32 in its 6-bit green, which
    // gives 32 * 4 + 32 / 16 = 130, or 0x82. Filling the low bits this way is what makes 31 reach
    // a full 255.
    return {
        {"1 bit", {.width = 3, .bitCount = 1, .palette = {K, W}}, {0xA0, 0, 0, 0}, {0x40, 0, 0, 0}, {W, K, W, K, W, K}},
        {"4 bits, 6 colours used", {.width = 3, .bitCount = 4, .palette = kSixColors, .colorsUsed = 6},
         {0x01, 0x20, 0, 0}, {0x34, 0x50, 0, 0}, rgbwkg},
        {"8 bits", {.width = 3, .bitCount = 8, .palette = kSixColors, .colorsUsed = 6},
         {0, 1, 2, 0}, {3, 4, 5, 0}, rgbwkg},
        {"8 bits, core header and triples", {.headerSize = 12, .width = 3, .bitCount = 8, .palette = FullCorePalette()},
         {0, 1, 2, 0}, {3, 4, 5, 0}, rgbwkg},
        {"16 bits 5-5-5, top bits repeated", {.width = 3, .bitCount = 16},
         {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}, {0xFF, 0x7F, 0x00, 0x00, 0x10, 0x42, 0, 0},
         {R, G, B, W, K, 0x848484}},
        {"16 bits 5-6-5 bit fields", {.width = 3, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}},
         {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}, {0xFF, 0xFF, 0x00, 0x00, 0x10, 0x84, 0, 0},
         {R, G, B, W, K, 0x848284}},
        {"24 bits, padded rows", {.width = 3, .bitCount = 24},
         {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0x80, 0x80, 0, 0, 0}, rgbwkg},
        {"32 bits, fourth byte ignored", {.width = 3, .bitCount = 32},
         {0, 0, 0xFF, 0x7F, 0, 0xFF, 0, 0x7F, 0xFF, 0, 0, 0x7F},
         {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x7F, 0x80, 0x80, 0x80, 0x7F}, rgbwkg},
        {"32 bits, bit fields in R-G-B-X order",
         {.width = 3, .bitCount = 32, .compression = 3, .masks = {0x0000FF, 0x00FF00, 0xFF0000}},
         {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0},
         {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0}, rgbwkg},
        {"32 bits, V5 header with its masks inside",
         {.headerSize = 124, .width = 3, .bitCount = 32, .compression = 3,
          .masks = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000}},
         {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0},
         {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0}, rgbwkg},
    };
}

TEST(ImageBmp, DecodesEveryDepthInBothRowOrders) {
    for (const DepthCase& c : DepthCases()) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (topDown ? ", top-down" : ", bottom-up"));
            DibSpec shape = c.shape;
            // The core header has no negative heights; it is bottom-up only.
            if (topDown && shape.headerSize == 12) continue;
            // A negative height marks rows stored top first. The two rows swap places in the file
            // to match, so one expected picture serves both orders.
            shape.height = topDown ? -2 : 2;
            const auto& first = topDown ? c.topRow : c.bottomRow;
            const auto& second = topDown ? c.bottomRow : c.topRow;
            shape.bits = first;
            shape.bits.insert(shape.bits.end(), second.begin(), second.end());

            auto bmp = DecodeBmp(MakeBmp(shape));
            ASSERT_TRUE(bmp) << DescribeImageError(bmp.error());
            EXPECT_EQ(bmp->image.width, 3);
            // The decoded height is positive even where the file says -2.
            EXPECT_EQ(bmp->image.height, 2);
            EXPECT_EQ(bmp->bitCount, c.shape.bitCount);
            EXPECT_EQ(Colors(bmp->image), c.expected);
            // A fourth byte of 0x7F, or even a declared alpha mask as in the V5 case, does not
            // produce an alpha plane.
            EXPECT_TRUE(bmp->image.alpha.empty());
        }
    }
}

TEST(ImageBmp, IndexesBeyondTheColourTableDrawBlack) {
    // The table has one entry, so index 7 has no colour: that pixel becomes black and the file
    // still decodes. The last two bytes only pad the row.
    auto bmp = DecodeBmp(MakeBmp({.width = 2, .height = 1, .bitCount = 8, .palette = {W}, .colorsUsed = 1,
                                  .bits = {0, 7, 0, 0}}));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{W, K}));
}

// 4 x 3, stored bottom-up: row 0 a run, row 1 an absolute run then a run, row 2 a delta that
// skips two pixels (left at index 0) and a run.
TEST(ImageBmp, DecodesRunLengthEncodedPixels) {
    const std::vector<COLORREF> palette = {K, R, G, B, W, Grey};
    struct Case {
        const char* name;
        WORD bitCount;
        DWORD compression;
        std::vector<BYTE> stream;
        std::vector<COLORREF> expected;
    };
    // The RLE8 stream, traced: (4, 1) paints the bottom row red; 0, 3 copies the indexes 2, 3, 4
    // and skips the pad byte that keeps the stream on 2-byte steps; (1, 5) ends that row in grey;
    // 0, 2, 2, 0 moves two pixels right, and (2, 1) fills the rest. 0, 0 ends a row and 0, 1 the
    // image. In RLE4 a run alternates its two nibbles, so (4, 0x12) gives 1, 2, 1, 2.
    const Case cases[] = {
        {"RLE8", 8, 1,
         {4, 1, 0, 0, /* absolute 3 + pad */ 0, 3, 2, 3, 4, 0, 1, 5, 0, 0, /* delta */ 0, 2, 2, 0, 2, 1, 0, 1},
         {K, K, R, R, G, B, W, Grey, R, R, R, R}},
        {"RLE4, alternating nibbles", 4, 2,
         {4, 0x12, 0, 0, /* absolute 3 nibbles, 2 bytes */ 0, 3, 0x34, 0x50, 1, 0x10, 0, 0, 0, 2, 2, 0, 2, 0x11, 0, 1},
         {K, K, R, R, B, W, Grey, R, R, G, R, G}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bmp = DecodeBmp(MakeBmp({.width = 4, .height = 3, .bitCount = c.bitCount, .compression = c.compression,
                                      .palette = palette, .colorsUsed = 6, .bits = c.stream}));
        ASSERT_TRUE(bmp) << DescribeImageError(bmp.error());
        EXPECT_EQ(Colors(bmp->image), c.expected);
    }
}

TEST(ImageBmp, RunsPastTheRightEdgeAreClipped) {
    // A run of five in a row of two: the first two pixels are set and the other three dropped.
    // They neither wrap into another row nor make the file an error.
    auto bmp = DecodeBmp(MakeBmp({.width = 2, .height = 1, .bitCount = 8, .compression = 1, .palette = {K, W},
                                  .colorsUsed = 2, .bits = {5, 1, 0, 1}}));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{W, W}));
}

// Runs after a delta below the last row, and the part of a run past the right edge, land nowhere.
TEST(ImageBmp, RunsBelowTheLastRowAreDropped) {
    // Row 0 is the bottom one and takes two of colour 1. The run of 255 on row 1 keeps two pixels
    // of colour 2. The delta 0, 2, 0, 9 then moves nine rows on, beyond the image, where both
    // later runs and the row end between them must be consumed without writing.
    auto bmp = DecodeBmp(MakeBmp({.width = 2, .height = 2, .bitCount = 8, .compression = 1, .palette = {K, W, R},
                                  .colorsUsed = 3,
                                  .bits = {2, 1, 0, 0, 255, 2, 0, 2, 0, 9, 255, 1, 0, 0, 255, 1, 0, 1}}));
    ASSERT_TRUE(bmp) << DescribeImageError(bmp.error());
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{R, R, W, W}));
}

// A fuzzer's find: 64 bytes whose RLE8 stream is only the end code of a 16384 x 4096 image.
// Every pixel takes colour 0 (red here); the stream's few bytes are all the decoder reads.
TEST(ImageBmp, AStreamOfOnlyTheEndCodeGivesTheWholeImageColourZero) {
    const auto file = test::ReadSeedFile("bmp_decoder", "rle8_16384x4096_only_an_end_code.bmp");
    // Pins the seed file itself: if it were replaced by another, the sizes checked below would
    // prove nothing about so short a stream.
    ASSERT_EQ(file.size(), 64u);
    auto bmp = DecodeBmp(file);
    ASSERT_TRUE(bmp) << DescribeImageError(bmp.error());
    ASSERT_EQ(bmp->image.width, 16384);
    ASSERT_EQ(bmp->image.height, 4096);
    // The four corners and the middle stand for the 67,108,864 pixels.
    for (const POINT p : {POINT{0, 0}, POINT{16383, 0}, POINT{8191, 2047}, POINT{0, 4095}, POINT{16383, 4095}}) {
        EXPECT_EQ(bmp->image.At(p.x, p.y), R) << p.x << ", " << p.y;
    }
}

// The baseline that the damage tests alter. It is stored bottom-up, so indexes 0, 1, 2 are the
// lower row, and the fourth byte of each row is padding.
DibSpec ValidEightBit() {
    return {.width = 3, .height = 2, .bitCount = 8, .palette = kSixColors, .colorsUsed = 6,
            .bits = {0, 1, 2, 0, 3, 4, 5, 0}};
}

// Cuts the file at every length from 0 to one byte short, which covers the headers, the colour
// table and the pixels. Each cut has to be reported as Truncated and not as some other damage. The
// second shape ends in the two-byte end code, so losing even its last byte counts as a truncation.
TEST(ImageBmp, EveryTruncationIsAnError) {
    for (const DibSpec& shape : {ValidEightBit(), DibSpec{.width = 4, .height = 1, .bitCount = 8, .compression = 1,
                                                         .palette = {K, W}, .colorsUsed = 2, .bits = {4, 1, 0, 1}}}) {
        const auto file = MakeBmp(shape);
        // Shows that the whole file decodes, so the failures below come from the length alone.
        ASSERT_TRUE(DecodeBmp(file));
        for (std::size_t size = 0; size < file.size(); ++size) {
            auto bmp = DecodeBmp(std::span(file).first(size));
            ASSERT_FALSE(bmp) << "decoded from the first " << size << " bytes";
            EXPECT_EQ(bmp.error(), ImageError::Truncated) << size;
        }
    }
}

TEST(ImageBmp, RejectsDamagedHeaders) {
    struct Case {
        const char* name;
        // Alters the description before the file is built, for faults that MakeBmp can express.
        // The patch after it edits the finished bytes instead. Either may be null, and is then
        // skipped.
        std::function<void(DibSpec&)> change;
        std::function<void(std::vector<BYTE>&)> patch;
        ImageError expected;
    };
    // Most cases change one thing, so the error can be traced to it. The size cases tell two
    // limits apart: 16385 exceeds the limit on a side, while 16384 x 16384 respects it but has too
    // many pixels. 8000 x 8000 passes both and fails only because its rows are absent. The colour
    // count 0x40000000, at four bytes an entry, comes to 2^32, which would wrap to 0 in 32 bits
    // and seem to fit.
    const Case cases[] = {
        {"no BM signature", nullptr, [](auto& f) { f[0] = 'X'; }, ImageError::BadSignature},
        {"unknown header size", [](DibSpec& s) { s.headerSize = 20; }, nullptr, ImageError::BadHeader},
        {"7 bits per pixel", [](DibSpec& s) { s.bitCount = 7; }, nullptr, ImageError::BadHeader},
        {"zero width", [](DibSpec& s) { s.width = 0; }, nullptr, ImageError::BadHeader},
        {"negative width", [](DibSpec& s) { s.width = -3; }, nullptr, ImageError::BadHeader},
        {"zero height", [](DibSpec& s) { s.height = 0; }, nullptr, ImageError::BadHeader},
        {"width over 16384", [](DibSpec& s) { s.width = 16385; }, nullptr, ImageError::TooLarge},
        {"16384 x 16384 is over the pixel limit", [](DibSpec& s) { s.width = s.height = 16384; }, nullptr,
         ImageError::TooLarge},
        {"large but within limits, rows missing", [](DibSpec& s) { s.width = s.height = 8000; }, nullptr,
         ImageError::Truncated},
        {"RLE8 on a 24-bit DIB", [](DibSpec& s) { s.bitCount = 24; s.compression = 1; }, nullptr,
         ImageError::BadHeader},
        {"bit fields on 8 bits", [](DibSpec& s) { s.compression = 3; }, nullptr, ImageError::BadHeader},
        {"JPEG compression", [](DibSpec& s) { s.compression = 4; }, nullptr, ImageError::Unsupported},
        {"top-down RLE", [](DibSpec& s) { s.compression = 1; s.height = -2; }, nullptr, ImageError::BadHeader},
        {"pixel offset inside the file header", nullptr, [](auto& f) { test::Poke32(f, 10, 5); },
         ImageError::BadHeader},
        {"pixel offset past the end", nullptr, [](auto& f) { test::Poke32(f, 10, 4000); }, ImageError::Truncated},
        {"a colour count the file cannot hold", [](DibSpec& s) { s.colorsUsed = 0x40000000; }, nullptr,
         ImageError::Truncated},
        {"RLE without its end code", [](DibSpec& s) { s.compression = 1; s.bits = {3, 1, 0, 0, 3, 2}; }, nullptr,
         ImageError::Truncated},
        {"RLE absolute run past the end", [](DibSpec& s) { s.compression = 1; s.bits = {0, 200, 1, 2}; }, nullptr,
         ImageError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibSpec shape = ValidEightBit();
        if (c.change) c.change(shape);
        auto file = MakeBmp(shape);
        // Runs after MakeBmp, which would otherwise write the correct bytes over the damage.
        if (c.patch) c.patch(file);
        auto bmp = DecodeBmp(file);
        ASSERT_FALSE(bmp);
        EXPECT_EQ(bmp.error(), c.expected) << DescribeImageError(bmp.error());
    }
}

TEST(ImageBmp, OffsetZeroMeansRowsFollowTheColourTable) {
    auto file = MakeBmp(ValidEightBit());
    // Byte 10 of the file header is where the 32-bit offset of the pixels is kept. With 0 there,
    // the decoder has to work the position out from the headers and the colour table.
    test::Poke32(file, 10, 0);
    auto bmp = DecodeBmp(file);
    ASSERT_TRUE(bmp);
    // The row stored first, red, green, blue, is the lower one, so it comes second here. A start
    // that was off by even one byte would shift the colours.
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{W, K, Grey, R, G, B}));
}

TEST(ImageBmp, WrittenFilesReadBackExactly) {
    // Width 5 makes 24-bit rows need padding.
    const PixelImage image =
        test::ImageOf(5, 2, {R, G, B, W, K, Grey, 0x123456, 0xABCDEF, 0x010203, 0xFEFDFC});
    for (WORD bits : {WORD{24}, WORD{32}}) {
        SCOPED_TRACE(bits);
        const auto file = EncodeBmp(image, bits);
        // 54 bytes are the 14 of the file header and the 40 of the info header, with no colour
        // table. A 24-bit row of 5 pixels has 15 bytes and is padded to 16; a 32-bit row has 20
        // and needs none. Two rows make 86 and 94 bytes.
        ASSERT_EQ(file.size(), 54 + 2 * (bits == 24 ? 16u : 20u));
        EXPECT_EQ(file[10], 54); // pixel offset
        // The low byte of the bit count, 14 bytes into the info header; one byte is enough for 24
        // or 32.
        EXPECT_EQ(file[28], bits);
        auto bmp = DecodeBmp(file);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->bitCount, bits);
        EXPECT_EQ(Colors(bmp->image), Colors(image));
    }
}

} // namespace
} // namespace vx
