// Placeable WMF and EMF headers: what is read from them and which damage is refused.
#include <functional>

#include <gtest/gtest.h>

#include "gdi/image/emf_header.h"
#include "gdi/image/wmf_header.h"
#include "image_fixtures.h"

namespace vx {
namespace {

// Checks what ParsePlaceableMetafile and ParseEnhMetafile read from a metafile's header and which
// error a damaged one gives. Most WMF input comes from MakePlaceable, which turns a list of Record
// values, each a length in 16-bit words and a function number, into a file with matching checksum
// and totals; the EMF input and one WMF are recorded files. The damage tests first see the good
// file parse, then patch a fresh copy for each case, and at last try every shorter prefix.
struct Record {
    DWORD words;
    WORD function;
};

// A placeable metafile of the given records (parameters zero), ended by META_EOF.
std::vector<BYTE> MakePlaceable(RECT box, WORD inch, const std::vector<Record>& records) {
    std::vector<BYTE> file;
    ByteWriter out(file);
    out.U32(kPlaceableMetafileKey);
    out.U16(0);
    // The cast keeps the low 16 bits, so -50 is stored as 0xFFCE, its signed 16-bit form.
    out.U16(static_cast<WORD>(box.left));
    out.U16(static_cast<WORD>(box.top));
    out.U16(static_cast<WORD>(box.right));
    out.U16(static_cast<WORD>(box.bottom));
    out.U16(inch);
    out.U32(0);
    // The checksum is the last word of the header and covers the fields before it.
    // PlaceableChecksum wants a full-sized header, so it gets a copy filled up with zeros, and its
    // result is then appended to the real file.
    std::vector<BYTE> header = file;
    header.resize(kPlaceableHeaderSize);
    out.U16(PlaceableChecksum(std::span<const BYTE, kPlaceableHeaderSize>(header.data(), kPlaceableHeaderSize)));

    // The 9 words are the metafile header and the 3 the end record, so records of 5 and 4 words
    // give a total of 21 and a largest of 5.
    DWORD words = 9 + 3;
    DWORD largest = 3;
    for (const Record& r : records) {
        words += r.words;
        largest = std::max(largest, r.words);
    }
    out.U16(1);
    out.U16(9);
    out.U16(0x0300);
    out.U32(words);
    out.U16(0);
    out.U32(largest);
    out.U16(0);
    for (const Record& r : records) {
        out.U32(r.words);
        out.U16(r.function);
        // A record's length and function already take 3 words, so the parameters start at word 3.
        for (DWORD i = 3; i < r.words; ++i) out.U16(0);
    }
    out.U32(3);
    out.U16(0);
    return file;
}

TEST(ImageWmf, ReadsAMetafileRecordedByWindows) {
    // Recorded under Wine: SETMAPMODE, SETWINDOWORG, SETWINDOWEXT, STRETCHDIB, EOF; box 8 x 6 at 96.
    const auto file = test::ReadTestFile("wine_stretchdib_8x6.wmf");
    ASSERT_FALSE(file.empty());
    auto wmf = ParsePlaceableMetafile(file);
    ASSERT_TRUE(wmf) << DescribeImageError(wmf.error());
    EXPECT_EQ(wmf->bounds.left, 0);
    EXPECT_EQ(wmf->bounds.right, 8);
    EXPECT_EQ(wmf->bounds.bottom, 6);
    EXPECT_EQ(wmf->unitsPerInch, 96);
    EXPECT_EQ(wmf->metafile.records, 5u);
    EXPECT_EQ(wmf->metafile.largestRecordWords, 58u);
    EXPECT_EQ(wmf->metafileBytes.size(), file.size() - 22);
    EXPECT_EQ(wmf->HimetricSize().cx, 212); // 8 / 96 inch = 211.67 hundredths of a millimetre
    EXPECT_EQ(wmf->HimetricSize().cy, 159);
}

TEST(ImageWmf, HimetricSizeFollowsTheUnitsPerInch) {
    struct Case {
        RECT box;
        WORD inch;
        SIZE himetric;
    };
    // The size is extent * 2540 / inch, rounded: 100 units at 96 give 2645.8, so 2646, and 50 give
    // 1322.9, so 1323. An empty box is accepted and has size 0.
    const Case cases[] = {
        {{0, 0, 1440, 720}, 1440, {2540, 1270}}, // twips
        {{-50, -25, 50, 25}, 100, {2540, 1270}},
        {{10, 10, 110, 60}, 96, {2646, 1323}},
        {{0, 0, 0, 0}, 96, {0, 0}},
        {{100, 50, 0, 0}, 100, {2540, 1270}}, // an inverted box still covers its extent
    };
    for (const Case& c : cases) {
        auto wmf = ParsePlaceableMetafile(MakePlaceable(c.box, c.inch, {}));
        ASSERT_TRUE(wmf);
        EXPECT_EQ(wmf->HimetricSize().cx, c.himetric.cx) << c.box.right;
        EXPECT_EQ(wmf->HimetricSize().cy, c.himetric.cy) << c.box.bottom;
    }
}

TEST(ImageWmf, RejectsDamagedFiles) {
    const auto good = MakePlaceable({0, 0, 100, 100}, 96, {{5, 0x020B}, {4, 0x0103}});
    ASSERT_TRUE(ParsePlaceableMetafile(good));
    struct Case {
        const char* name;
        std::function<void(std::vector<BYTE>&)> patch;
        ImageError expected;
    };
    // The box's right edge is at 10 and the checksum at 20. The metafile header starts at 22, with
    // its own length at 24, version at 26 and total words at 28; the first record is at 40. The
    // checksum covers nothing from 22 on, so patches there are refused for the field itself. The
    // last one makes the total 18 words, which stops just before the end record.
    const Case cases[] = {
        {"wrong key", [](auto& f) { f[0] ^= 1; }, ImageError::BadSignature},
        {"box changed after the checksum", [](auto& f) { f[10] += 1; }, ImageError::BadHeader},
        {"checksum off", [](auto& f) { f[20] ^= 0x40; }, ImageError::BadHeader},
        {"metafile type 3", [](auto& f) { f[22] = 3; }, ImageError::BadHeader},
        {"header of 8 words", [](auto& f) { f[24] = 8; }, ImageError::BadHeader},
        {"version 0x200", [](auto& f) { test::Poke16(f, 26, 0x0200); }, ImageError::BadHeader},
        {"size beyond the file", [](auto& f) { test::Poke32(f, 28, 1000); }, ImageError::Truncated},
        {"size smaller than the header", [](auto& f) { test::Poke32(f, 28, 4); }, ImageError::BadHeader},
        {"a record of 2 words", [](auto& f) { test::Poke32(f, 40, 2); }, ImageError::BadData},
        {"a record running past the end", [](auto& f) { test::Poke32(f, 40, 500); }, ImageError::BadData},
        {"the end record lies outside the size", [](auto& f) { test::Poke32(f, 28, 9 + 5 + 4); },
         ImageError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = good;
        c.patch(file);
        auto wmf = ParsePlaceableMetafile(file);
        ASSERT_FALSE(wmf);
        EXPECT_EQ(wmf.error(), c.expected) << DescribeImageError(wmf.error());
    }
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParsePlaceableMetafile(std::span(good).first(size))) << size;
    }
}

// MakePlaceable gives a matching checksum here too, so it is the zero itself that is refused.
TEST(ImageWmf, UnitsPerInchOfZeroIsRefused) {
    auto wmf = ParsePlaceableMetafile(MakePlaceable({0, 0, 10, 10}, 0, {}));
    ASSERT_FALSE(wmf);
    EXPECT_EQ(wmf.error(), ImageError::BadHeader);
}

TEST(ImageEmf, ReadsAnEnhancedMetafileRecordedByWindows) {
    // Recorded under Wine: a frame of 25.4 x 12.7 mm and one red FillRect of 48 x 24 pixels.
    const auto file = test::ReadTestFile("wine_fill_2540x1270.emf");
    ASSERT_FALSE(file.empty());
    auto emf = ParseEnhMetafile(file);
    ASSERT_TRUE(emf) << DescribeImageError(emf.error());
    EXPECT_EQ(emf->frame.right, 2540);
    EXPECT_EQ(emf->frame.bottom, 1270);
    // EMF bounds include their last pixel, so 48 x 24 pixels end at 47 and 23. The frame is in
    // hundredths of a millimetre and gives the size as it stands.
    EXPECT_EQ(emf->bounds.right, 47);
    EXPECT_EQ(emf->bounds.bottom, 23);
    EXPECT_EQ(emf->bytes, file.size());
    EXPECT_EQ(emf->records, 6u);
    EXPECT_EQ(emf->HimetricSize().cx, 2540);
    EXPECT_EQ(emf->HimetricSize().cy, 1270);
}

TEST(ImageEmf, RejectsDamagedFiles) {
    const auto good = test::ReadTestFile("wine_fill_2540x1270.emf");
    ASSERT_TRUE(ParseEnhMetafile(good));
    struct Case {
        const char* name;
        std::function<void(std::vector<BYTE>&)> patch;
        ImageError expected;
    };
    // The signature is at 40 and the byte count at 48. The header takes 108 bytes, so the next
    // record starts there and has its length at 112. The last patch takes the 20-byte end record
    // off the file's 276 bytes.
    const Case cases[] = {
        {"first record not a header", [](auto& f) { f[0] = 2; }, ImageError::BadSignature},
        {"no EMF signature", [](auto& f) { f[41] = 'X'; }, ImageError::BadSignature},
        {"header shorter than its fields", [](auto& f) { test::Poke32(f, 4, 80); }, ImageError::BadHeader},
        {"header size not a multiple of 4", [](auto& f) { test::Poke32(f, 4, 110); }, ImageError::BadHeader},
        {"byte count beyond the file", [](auto& f) { test::Poke32(f, 48, 5000); }, ImageError::Truncated},
        {"a record of 4 bytes", [](auto& f) { test::Poke32(f, 108 + 4, 4); }, ImageError::BadData},
        {"a record running past the end", [](auto& f) { test::Poke32(f, 108 + 4, 4000); }, ImageError::BadData},
        {"the end record cut off by the byte count", [](auto& f) { test::Poke32(f, 48, 276 - 20); },
         ImageError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = good;
        c.patch(file);
        auto emf = ParseEnhMetafile(file);
        ASSERT_FALSE(emf);
        EXPECT_EQ(emf.error(), c.expected) << DescribeImageError(emf.error());
    }
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseEnhMetafile(std::span(good).first(size))) << size;
    }
}

} // namespace
} // namespace vx
