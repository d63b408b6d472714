// Loading pictures from file bytes: kind, size and handle of each format, damaged data, and the
// file bytes a loaded picture gives back. Sizes are those the reference platform reports.
#include <gtest/gtest.h>

#include "gdi/icon.h"
#include "gdi/image/png_codec.h"
#include "ole/picture.h"
#include "picture_fixtures.h"

namespace vx {
namespace {

using namespace test;

// Feeds picture files, made in memory or read from the test data, to the byte and file loaders and
// checks the kind, size, handle, error code and saved bytes that come out. Load wraps the byte
// loader and passes its HRESULT on only when asked, returning an empty pointer on failure. Saving
// goes through PictureFileBytes, whose result depends on KeepOriginalFormat: it is on after
// loading and gives BMP, ICO, WMF and EMF files back unchanged, and tests that want a fresh
// encoding from the handle switch it off first.
ComPtr<IPicture> Load(std::span<const BYTE> bytes, HRESULT* result = nullptr) {
    ComPtr<IPicture> picture;
    const HRESULT hr = LoadPictureFromBytes(bytes, picture.Put());
    if (result) *result = hr;
    return picture;
}

// Holds the same pixels as RgbBmp, so both formats can be held to the same size and colours.
std::vector<BYTE> RgbPng() {
    const PixelImage image = ImageOf(3, 2, {R, G, B, W, K, Grey});
    std::vector<BYTE> file;
    WritePng(file, 3, 2, image.stride(), image.pixels);
    return file;
}

TEST(PictureLoad, EachFormatLoadsAsItsKindAndSize) {
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        SHORT type;
        LONG width, height; // HIMETRIC at 96 pixels per inch
        DWORD attributes;
    };
    // Pixel sizes become HIMETRIC as pixels * 2540 / 96, rounded to nearest: 3 pixels are 79.4 and
    // give 79, 2 are 52.9 and give 53, 32 are 846.7 and give 847.
    const Case cases[] = {
        {"3 x 2 BMP", RgbBmp(), PICTYPE_BITMAP, 79, 53, 0},
        {"3 x 2 PNG, as a bitmap", RgbPng(), PICTYPE_BITMAP, 79, 53, 0},
        {"32 x 32 icon", QuarterIcon(32), PICTYPE_ICON, 847, 847, PICTURE_TRANSPARENT},
        {"16 x 16 icon keeps its own size", QuarterIcon(16), PICTYPE_ICON, 423, 423, PICTURE_TRANSPARENT},
        {"placeable WMF, its box at its units per inch", ReadTestFile("wine_stretchdib_8x6.wmf"), PICTYPE_METAFILE,
         212, 159, PICTURE_SCALABLE | PICTURE_TRANSPARENT},
        {"EMF, its frame", ReadTestFile("wine_fill_2540x1270.emf"), PICTYPE_ENHMETAFILE, 2540, 1270,
         PICTURE_SCALABLE | PICTURE_TRANSPARENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HRESULT hr = E_FAIL;
        auto picture = Load(c.bytes, &hr);
        ASSERT_EQ(hr, S_OK);
        // The starting values match no case, so a getter that leaves its output untouched fails
        // the test.
        SHORT type = -2;
        LONG width = 0, height = 0;
        DWORD attributes = 99;
        BOOL keep = FALSE;
        picture->get_Type(&type);
        picture->get_Width(&width);
        picture->get_Height(&height);
        picture->get_Attributes(&attributes);
        picture->get_KeepOriginalFormat(&keep);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(attributes, c.attributes);
        EXPECT_TRUE(keep);
    }
}

TEST(PictureLoad, HandlesAreRealGdiObjects) {
    OLE_HANDLE handle = 0;
    // The picture stays in a variable because it owns the handle; as a temporary it would take the
    // bitmap with it before GetObjectA runs.
    auto bitmap = Load(RgbBmp());
    bitmap->get_Handle(&handle);
    BITMAP bm{};
    // OLE_HANDLE is a 32-bit integer, so it is widened to pointer size before it is turned into a
    // handle.
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(handle)), sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);

    auto icon = Load(QuarterIcon(32));
    icon->get_Handle(&handle);
    const SIZE size = GetIconSize(reinterpret_cast<HICON>(static_cast<std::uintptr_t>(handle)));
    EXPECT_EQ(size.cx, 32);
    EXPECT_EQ(size.cy, 32);
}

TEST(PictureLoad, DamagedOrUnknownBytesAreAnInvalidPicture) {
    auto truncated = RgbBmp();
    // The pixels alone need 24 bytes, two rows of 9 padded to 12; after the usual 54 bytes of
    // headers, 60 bytes end inside the first row.
    truncated.resize(60);
    auto badIcon = QuarterIcon(32);
    // Byte 2 begins the type field of an icon file, where 1 means icon and 2 cursor.
    badIcon[2] = 7;
    auto badChecksum = ReadTestFile("wine_stretchdib_8x6.wmf");
    // Bytes 20 and 21 hold the checksum of the placeable header, so one flipped bit there spoils
    // the sum and leaves the rest of the file intact.
    badChecksum[20] ^= 1;
    auto cutEmf = ReadTestFile("wine_fill_2540x1270.emf");
    cutEmf.resize(120);
    const std::string text = "hello world, not a picture at all";
    const std::vector<std::vector<BYTE>> cases = {
        {}, std::vector<BYTE>(text.begin(), text.end()), truncated, badIcon, badChecksum, cutEmf,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A non-null start shows that failure clears the output. It is a raw pointer because a
        // ComPtr would try to release this made-up address.
        IPicture* picture = reinterpret_cast<IPicture*>(1);
        EXPECT_EQ(LoadPictureFromBytes(cases[i], &picture), CTL_E_INVALIDPICTURE) << i;
        EXPECT_EQ(picture, nullptr) << i;
    }
}

TEST(PictureLoad, LoadedPicturesGiveBackTheirOwnBytes) {
    struct Case {
        const char* format;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"bmp", RgbBmp()},
        {"ico", QuarterIcon(32)},
        {"wmf", ReadTestFile("wine_stretchdib_8x6.wmf")},
        {"emf", ReadTestFile("wine_fill_2540x1270.emf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The temporary picture lives until the end of this statement, which is long enough for
        // the call.
        const PictureFile file = PictureFileBytes(Load(c.bytes).Get());
        EXPECT_EQ(file.format, c.format);
        EXPECT_EQ(file.bytes, c.bytes);
    }
}

TEST(PictureLoad, PngIsSavedAsTheBitmapItShows) {
    // The flag to keep the original format is on here too, yet a PNG comes back as a BMP, so the
    // pixels are compared and not the bytes.
    const PictureFile file = PictureFileBytes(Load(RgbPng()).Get());
    EXPECT_EQ(file.format, "bmp");
    auto bmp = DecodeBmp(file.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{R, G, B, W, K, Grey}));
}

TEST(PictureLoad, WithoutKeepOriginalFormatTheHandleIsEncoded) {
    // A 32-bit BMP comes back as the 24-bit encoding of its bitmap, with the same pixels.
    const auto original = EncodeBmp(ImageOf(3, 2, {R, G, B, W, K, Grey}), 32);
    auto picture = Load(original);
    // With the flag still on, the 32-bit file itself would come back.
    picture->put_KeepOriginalFormat(FALSE);
    const PictureFile file = PictureFileBytes(picture.Get());
    EXPECT_EQ(file.format, "bmp");
    EXPECT_NE(file.bytes, original);
    auto bmp = DecodeBmp(file.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitCount, 24);
    EXPECT_EQ(Colors(bmp->image), (std::vector<COLORREF>{R, G, B, W, K, Grey}));
}

TEST(PictureLoad, AMetafileEncodedFromItsHandleIsTheFileItCameFrom) {
    const auto original = ReadTestFile("wine_stretchdib_8x6.wmf");
    auto picture = Load(original);
    // Forces the path through the handle, so the equality below also covers the rebuilt placeable
    // header with its box and checksum.
    picture->put_KeepOriginalFormat(FALSE);
    const PictureFile file = PictureFileBytes(picture.Get());
    EXPECT_EQ(file.format, "wmf");
    EXPECT_EQ(file.bytes, original);
}

TEST(PictureLoad, LoadsFromFilesAndReportsMissingOrUnreadableOnes) {
    // One pointer serves all the calls, beginning with a success, so the later checks show that a
    // failed load does not leave the earlier picture in place.
    ComPtr<IPicture> picture;
    const std::filesystem::path pictures = std::filesystem::path(VX_TEST_DATA) / "pictures";
    EXPECT_EQ(LoadPictureFromFile(pictures / "wine_fill_2540x1270.emf", picture.Put()), S_OK);
    EXPECT_TRUE(picture);
    EXPECT_EQ(LoadPictureFromFile("/nonexistent/picture.bmp", picture.Put()), STG_E_READFAULT);
    EXPECT_FALSE(picture);
    // A directory opens as a stream, and reading it fails; that is no picture, not an exception.
    EXPECT_EQ(LoadPictureFromFile(pictures, picture.Put()), STG_E_READFAULT);
    EXPECT_FALSE(picture);
}

} // namespace
} // namespace vx
