// ICO and CUR decoding: which entry is shown, colour image and mask, PNG entries, damage.
#include <functional>

#include <gtest/gtest.h>

#include "gdi/image/dib_encoder.h"
#include "gdi/image/ico_file.h"
#include "image_fixtures.h"
#include "image_png_fixtures.h"

namespace vx {
namespace {

using test::Colors;

// Builds icon and cursor files in memory, decodes them with DecodeIco and compares colours, mask,
// depth and error codes with known values. SolidEntry, MakeDib or MakePng makes an entry's picture
// and MakeIconFile puts the directory in front of it; two tests take their file from EncodeIco
// instead, and one from the seed corpus. Results are compared top row first, with one mask byte
// per pixel and 1 for transparent, although the DIBs store their rows bottom-up.
constexpr COLORREF R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, W = 0xFFFFFF, K = 0;

struct Entry {
    int width, height; // as the directory declares them (256 as 0)
    std::vector<BYTE> data;
};

// A cursor's directory keeps the hot spot where an icon's keeps planes and bit count, so the
// default {1, 32} makes an icon entry claim 32 bits whatever its DIB holds. `hotspot` must have
// two elements, and the entries share it.
std::vector<BYTE> MakeIconFile(const std::vector<Entry>& entries, WORD type = 1, std::vector<WORD> hotspot = {1, 32}) {
    std::vector<BYTE> file;
    ByteWriter out(file);
    out.U16(0);
    out.U16(type);
    out.U16(static_cast<WORD>(entries.size()));
    // Picture data starts after the 6-byte header and 16 bytes per entry: at 22 for one entry, at
    // 38 for two. The data must then be written in directory order to match these offsets.
    DWORD offset = static_cast<DWORD>(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        out.U8(static_cast<BYTE>(e.width));
        out.U8(static_cast<BYTE>(e.height));
        out.U8(0);
        out.U8(0);
        out.U16(hotspot[0]);
        out.U16(hotspot[1]);
        out.U32(static_cast<DWORD>(e.data.size()));
        out.U32(offset);
        offset += static_cast<DWORD>(e.data.size());
    }
    for (const Entry& e : entries) out.Bytes(e.data);
    return file;
}

// A solid-coloured DIB entry of the given real size and depth, with an all-clear mask.
std::vector<BYTE> SolidEntry(LONG size, WORD bitCount, COLORREF color) {
    if (bitCount == 32) {
        return EncodeDib(test::ImageOf(size, size, std::vector<COLORREF>(size * size, color)),
                         DibEncoding{.bitCount = 32, .isIcon = true});
    }
    // Rows are padded to 4 bytes: 2 pixels of 8 bits give (16 + 31) / 32 * 4 = 4. The DIB's height
    // is doubled below because it counts colour rows and mask rows together.
    const std::size_t rowBytes = (size * bitCount + 31) / 32 * 4;
    const std::size_t maskRowBytes = (size + 31) / 32 * 4;
    std::vector<BYTE> bits(rowBytes * size, 0);             // index 0 everywhere
    bits.resize(bits.size() + maskRowBytes * size, 0);      // AND mask: opaque
    return test::MakeDib({.width = size, .height = 2 * size, .bitCount = bitCount, .palette = {color},
                          .colorsUsed = 1, .bits = bits});
}

// The directory gives the size to compare while the DIBs really hold 1 x 1 pixel, so pixel (0, 0)
// tells which entry was taken. Depth has to come from the DIB: the directory says 32 bits
// throughout, yet the 8-bit blue must beat the 4-bit green. In the last case a size read as 0
// would tie with 64, both 32 away, and the deeper red would win; read as 256 it is 224 away.
TEST(ImageIco, ChoosesTheEntryClosestTo32PreferringDeeperColour) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        COLORREF shown;
    };
    const Case cases[] = {
        {"exact size beats depth; deepest of the exact ones",
         {{16, 16, SolidEntry(1, 8, R)}, {32, 32, SolidEntry(1, 4, G)}, {32, 32, SolidEntry(1, 8, B)},
          {48, 48, SolidEntry(1, 32, W)}},
         B},
        {"equally far: the deeper one", {{16, 16, SolidEntry(1, 4, R)}, {48, 48, SolidEntry(1, 32, G)}}, G},
        {"equally far and deep: the first", {{24, 24, SolidEntry(1, 8, R)}, {40, 40, SolidEntry(1, 8, G)}}, R},
        {"256 is written as 0", {{0, 0, SolidEntry(1, 32, R)}, {64, 64, SolidEntry(1, 4, G)}}, G},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto icon = DecodeIco(MakeIconFile(c.entries));
        ASSERT_TRUE(icon) << DescribeImageError(icon.error());
        EXPECT_EQ(icon->image.At(0, 0), c.shown);
    }
}

// A 4-bit 3 x 2 icon: colour rows and AND mask rows, both bottom-up, the mask MSB first.
TEST(ImageIco, ReadsColourImageAndMaskOfAClassicIcon) {
    const std::vector<BYTE> bits = {
        0x12, 0x30, 0, 0, // bottom colour row: 1 2 3
        0x00, 0x10, 0, 0, // top colour row:    0 0 1
        0x40, 0, 0, 0,    // bottom mask row:   . x .
        0xA0, 0, 0, 0,    // top mask row:      x . x
    };
    auto icon = DecodeIco(MakeIconFile(
        {{3, 2, test::MakeDib({.width = 3, .height = 4, .bitCount = 4, .palette = {K, R, G, B}, .colorsUsed = 4,
                               .bits = bits})}}));
    ASSERT_TRUE(icon) << DescribeImageError(icon.error());
    EXPECT_EQ(icon->bitCount, 4);
    EXPECT_FALSE(icon->isCursor);
    EXPECT_EQ(icon->image.width, 3);
    EXPECT_EQ(icon->image.height, 2);
    // The mask leaves palette colours alone: the top right pixel is masked and still red.
    EXPECT_EQ(Colors(icon->image), (std::vector<COLORREF>{K, K, R, R, G, B}));
    EXPECT_EQ(icon->mask, (std::vector<BYTE>{1, 0, 1, 0, 1, 0}));
}

TEST(ImageIco, WrittenIconsReadBackWithTheirMask) {
    std::vector<COLORREF> colors(32 * 32);
    std::vector<BYTE> mask(32 * 32);
    // The low byte of i and i / 4 together differ for all 1024 pixels, so a swapped row or column
    // shows up. The mask marks the pixels where x + y is divisible by 3.
    for (int i = 0; i < 32 * 32; ++i) {
        colors[i] = RGB(static_cast<BYTE>(i), static_cast<BYTE>(i / 4), static_cast<BYTE>(255 - i));
        mask[i] = (i % 32 + i / 32) % 3 == 0;
    }
    const PixelImage image = test::ImageOf(32, 32, colors);
    auto icon = DecodeIco(EncodeIco(image, mask));
    ASSERT_TRUE(icon) << DescribeImageError(icon.error());
    EXPECT_EQ(icon->bitCount, 32);
    EXPECT_EQ(Colors(icon->image), colors);
    EXPECT_EQ(icon->mask, mask);
    EXPECT_TRUE(icon->image.alpha.empty()); // a fourth byte of zeros is no alpha
}

TEST(ImageIco, AlphaBelowHalfJoinsTheMask) {
    PixelImage image = test::ImageOf(3, 1, {R, G, B});
    image.alpha = {255, 128, 127};
    auto icon = DecodeIco(EncodeIco(image, std::vector<BYTE>(3, 0)));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image.alpha, image.alpha);
    // The mask passed in is clear, so the 1 comes from alpha: 128 still counts as opaque, 127 does
    // not. The pixel masked this way turns black but keeps its alpha of 127.
    EXPECT_EQ(icon->mask, (std::vector<BYTE>{0, 0, 1}));
    EXPECT_EQ(Colors(icon->image), (std::vector<COLORREF>{R, G, K}));
}

TEST(ImageIco, PngEntriesTakeTheirMaskFromAlpha) {
    // R-G-B-A pixels: opaque red, transparent green, half-opaque blue.
    const BYTE rgba[] = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 200};
    const auto png = test::MakePng(PNG_FORMAT_RGBA, 3, 1, rgba);
    ASSERT_FALSE(png.empty());
    auto icon = DecodeIco(MakeIconFile({{3, 1, png}}));
    ASSERT_TRUE(icon) << DescribeImageError(icon.error());
    EXPECT_EQ(icon->bitCount, 32);
    EXPECT_EQ(icon->mask, (std::vector<BYTE>{0, 1, 0}));
    // Masked pixels are black so that AND-then-XOR drawing leaves the background.
    EXPECT_EQ(Colors(icon->image), (std::vector<COLORREF>{R, K, B}));
    EXPECT_EQ(icon->image.alpha, (std::vector<BYTE>{255, 0, 200}));
}

// A compressed entry: the AND mask starts right after the stream's end code.
TEST(ImageIco, TheMaskOfAnRleEntryFollowsItsStream) {
    const std::vector<BYTE> bits = {
        2, 0x12, 0, 1,    // RLE4: bottom row 1 2, then the end code
        0x80, 0, 0, 0,    // bottom mask row: x .
        0x40, 0, 0, 0,    // top mask row:    . x
    };
    // The height of 4 still counts mask rows, although the colour rows are compressed. The stream
    // ends before the top row, which is therefore index 0, black.
    auto icon = DecodeIco(MakeIconFile({{2, 2, test::MakeDib({.width = 2, .height = 4, .bitCount = 4,
                                                               .compression = 2, .palette = {K, R, G},
                                                               .colorsUsed = 3, .bits = bits})}}));
    ASSERT_TRUE(icon) << DescribeImageError(icon.error());
    EXPECT_EQ(Colors(icon->image), (std::vector<COLORREF>{K, K, R, G}));
    EXPECT_EQ(icon->mask, (std::vector<BYTE>{0, 1, 1, 0}));
}

// A fuzzer's find: a 97-byte icon whose RLE4 entry claims 9474 x 5378 pixels, has only an end
// code for them and no AND mask after it.
TEST(ImageIco, AHugeRleEntryWithoutItsMaskIsTruncated) {
    const auto file = test::ReadSeedFile("ico_decoder", "rle4_9474x5378_entry_only_an_end_code_no_mask.ico");
    // ReadSeedFile returns no bytes when the file cannot be opened, so the size is checked before
    // the error is judged. A mask of 9474 x 5378 pixels would take 1188 * 5378 = 6389064 bytes.
    ASSERT_EQ(file.size(), 97u);
    auto icon = DecodeIco(file);
    ASSERT_FALSE(icon);
    EXPECT_EQ(icon.error(), ImageError::Truncated) << DescribeImageError(icon.error());
}

TEST(ImageIco, CursorsKeepTheirHotSpot) {
    auto cursor = DecodeIco(MakeIconFile({{1, 1, SolidEntry(1, 8, W)}}, 2, {5, 7}));
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->isCursor);
    EXPECT_EQ(cursor->hotspot.x, 5);
    EXPECT_EQ(cursor->hotspot.y, 7);
}

TEST(ImageIco, EveryTruncationIsAnError) {
    // The file has 82 bytes: 22 of header and directory, then a DIB of 40 + 4 + 8 + 8. The longest
    // cut lacks just the last mask byte.
    const auto file = MakeIconFile({{2, 2, SolidEntry(2, 8, R)}});
    ASSERT_TRUE(DecodeIco(file));
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(DecodeIco(std::span(file).first(size))) << size;
    }
}

TEST(ImageIco, RejectsDamagedFiles) {
    const auto good = MakeIconFile({{2, 2, SolidEntry(2, 8, R)}});
    struct Case {
        const char* name;
        std::function<void(std::vector<BYTE>&)> patch;
        ImageError expected;
    };
    // The entry count is at 4; the directory entry starts at 6, with its data length at 14 and
    // data offset at 18. The DIB starts at 22 and keeps its bit count 14 bytes in. The last patch
    // shortens the entry to 56 of its 60 bytes, which drops one of the two mask rows.
    const Case cases[] = {
        {"reserved word set", [](auto& f) { f[0] = 1; }, ImageError::BadSignature},
        {"type 3", [](auto& f) { f[2] = 3; }, ImageError::BadSignature},
        {"no entries", [](auto& f) { f[4] = 0; }, ImageError::BadHeader},
        {"more entries than the file holds", [](auto& f) { f[4] = 200; }, ImageError::Truncated},
        {"the only entry points past the end", [](auto& f) { test::Poke32(f, 18, 100000); },
         ImageError::Truncated},
        {"the only entry is longer than the file", [](auto& f) { test::Poke32(f, 14, 100000); },
         ImageError::Truncated},
        {"the entry's DIB has an odd depth", [](auto& f) { test::Poke16(f, 22 + 14, 3); }, ImageError::BadHeader},
        {"the AND mask is cut off", [](auto& f) { test::Poke32(f, 14, 40 + 4 + 8 + 4); }, ImageError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = good;
        c.patch(file);
        auto icon = DecodeIco(file);
        ASSERT_FALSE(icon);
        EXPECT_EQ(icon.error(), c.expected) << DescribeImageError(icon.error());
    }
}

} // namespace
} // namespace vx
