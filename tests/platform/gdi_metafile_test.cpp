#include "gdi_canvas.h"
#include "image_fixtures.h"

#include "gdi/blit.h"
#include "gdi/dib.h"
#include "gdi/metafile.h"
#include "gdi/pixel_codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

using vx::test::Brush;
using vx::test::Canvas;

// The reference's 4 x 3 source, top row first, as 0xRRGGBB.
constexpr std::uint32_t kSource[3][4] = {
    {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
    {0xFFFF00, 0x00FFFF, 0xFF00FF, 0x000000},
    {0x808080, 0x800000, 0x008000, 0x000080},
};

// The source as a bottom-up DIB with biSizeImage 0, as a button's metafile DIB is.
struct SourceDib {
    explicit SourceDib(int bitsPixel) : bits(vx::DibStride(4, bitsPixel) * 3)
    {
        info.bmiHeader = {40, 4, 3, 1, static_cast<WORD>(bitsPixel), BI_RGB, 0, 0, 0, 0, 0};
        const std::size_t stride = vx::DibStride(4, bitsPixel);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                BYTE* p = bits.data() + static_cast<std::size_t>(2 - y) * stride + static_cast<std::size_t>(x * bitsPixel / 8);
                p[0] = kSource[y][x] & 0xFF;
                p[1] = (kSource[y][x] >> 8) & 0xFF;
                p[2] = (kSource[y][x] >> 16) & 0xFF;
            }
        }
    }
    BITMAPINFO info{};
    std::vector<BYTE> bits;
};

HMETAFILE RecordStretchDib(int bitsPixel)
{
    const SourceDib dib(bitsPixel);
    HDC mdc = CreateMetaFileA(nullptr);
    EXPECT_EQ(GetDeviceCaps(mdc, TECHNOLOGY), DT_METAFILE);
    EXPECT_EQ(StretchDIBits(mdc, 0, 0, 8, 6, 0, 0, 4, 3, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 3);
    return CloseMetaFile(mdc);
}

std::vector<BYTE> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<BYTE> MetafileBytes(HMETAFILE mf)
{
    std::vector<BYTE> bytes(GetMetaFileBitsEx(mf, 0, nullptr));
    EXPECT_EQ(GetMetaFileBitsEx(mf, static_cast<UINT>(bytes.size()), bytes.data()), bytes.size());
    return bytes;
}

TEST(GdiMetafiles, AStretchDibIsRecordedAsTheReferenceFileHasIt)
{
    for (const int bitsPixel : {32, 24}) {
        HMETAFILE mf = RecordStretchDib(bitsPixel);
        ASSERT_NE(mf, nullptr);
        std::vector<BYTE> placeable;
        ASSERT_TRUE(vx::WritePlaceableMetafile(mf, {0, 0, 8, 6}, 96, placeable));
        const auto reference =
            ReadFile(std::string(VX_TEST_DATA) + "/gdi/reference_stretchdib" + std::to_string(bitsPixel) + ".wmf");
        ASSERT_FALSE(reference.empty());
        EXPECT_EQ(placeable, reference) << bitsPixel << " bpp";
        EXPECT_TRUE(DeleteMetaFile(mf));
    }
}

TEST(GdiMetafiles, PlayingScalesThroughTheTargetsWindowAndViewport)
{
    // The reference played its file into 16 x 12 with window 8 x 6 and viewport 16 x 12: every
    // source pixel became a 4 x 4 block.
    HMETAFILE mf = RecordStretchDib(32);
    Canvas canvas(16, 12, RGB(0x11, 0x22, 0x33));
    SetMapMode(canvas.Dc(), MM_ANISOTROPIC);
    SetWindowExtEx(canvas.Dc(), 8, 6, nullptr);
    SetViewportExtEx(canvas.Dc(), 16, 12, nullptr);
    ASSERT_TRUE(PlayMetaFile(canvas.Dc(), mf));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(canvas.Px(x, y), kSource[y / 4][x / 4]) << x << ", " << y;
        }
    }
    DeleteMetaFile(mf);
}

// A fuzzer's find: a StretchDIB record asks for a 16388 x 16387 source rectangle of its 4 x 3
// bitmap, shrunk to 8 x 6 in the default BLACKONWHITE mode. Counted from the bitmap's bottom,
// the rectangle reaches far above it and to its right, so the bitmap lies in the group of the
// destination's first column and last row: that pixel merges the bitmap's 12 pixels (one of
// them black), and the pixels whose groups hold none stay as they were. The record's raster
// operation (0x20, destination and not source) leaves even that pixel as it was; with SRCCOPY
// in its place the merged black shows.
TEST(GdiMetafiles, AStretchDibFarPastItsBitmapMergesOnlyThePixelsTheBitmapHas)
{
    const auto found = vx::test::ReadSeedFile("wmf_reader", "stretchdib_source_rect_far_past_its_bitmap.wmf");
    ASSERT_EQ(found.size(), 140u);
    auto copying = found;
    const std::size_t rop = 18 + 6;  // after the header, the record's size and function
    for (int i = 0; i < 4; ++i) {
        copying.at(rop + i) = static_cast<BYTE>(SRCCOPY >> (8 * i));
    }
    constexpr std::uint32_t kBackground = 0x112233;
    for (const auto& [bytes, merged] : {std::pair{found, kBackground}, std::pair{copying, 0u}}) {
        HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(bytes.size()), bytes.data());
        ASSERT_NE(mf, nullptr);
        Canvas canvas(32, 32, RGB(0x11, 0x22, 0x33));
        EXPECT_TRUE(PlayMetaFile(canvas.Dc(), mf));
        EXPECT_EQ(canvas.Px(0, 5), merged);
        canvas.Pixels()[5 * 32] = kBackground;
        EXPECT_EQ(canvas.PointsOf(kBackground, {0, 0, 32, 32}).size(), 32u * 32u);
        DeleteMetaFile(mf);
    }
}

TEST(GdiMetafiles, BrushesStateAndPatternBlitsRoundTripThroughRecording)
{
    HDC mdc = CreateMetaFileA(nullptr);
    SaveDC(mdc);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const HGDIOBJ old = SelectObject(mdc, red);
    PatBlt(mdc, 0, 0, 2, 2, PATCOPY);
    SelectObject(mdc, blue);
    PatBlt(mdc, 3, 0, -1, 2, PATCOPY);  // mirrored extent: covers x 3 only
    SelectObject(mdc, old);
    RestoreDC(mdc, -1);
    HMETAFILE mf = CloseMetaFile(mdc);
    DeleteObject(red);
    DeleteObject(blue);

    Canvas canvas(4, 2);
    SetBkColor(canvas.Dc(), RGB(1, 2, 3));
    ASSERT_TRUE(PlayMetaFile(canvas.Dc(), mf));
    EXPECT_EQ(canvas.Dump(0, 0, 4, 1), "FF0000 FF0000 FFFFFF 0000FF");
    EXPECT_EQ(GetBkColor(canvas.Dc()), RGB(1, 2, 3));  // the DC's state comes back
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));

    const auto bytes = MetafileBytes(mf);
    EXPECT_EQ(bytes[10], 2);  // two brushes were alive at once while replacing one by the other
    DeleteMetaFile(mf);
}

TEST(GdiMetafiles, RecordedRectanglesPlayAsTheReferencePlaysThem)
{
    // Recorded here, played by the reference into 16 x 16 over 112233: the PatBlt fills
    // (1, 1)-(6, 6) with the brush, the Rectangle frames (2, 2)-(12, 12) with the pen and fills
    // its inside with the brush.
    HDC mdc = CreateMetaFileA(nullptr);
    SetMapMode(mdc, MM_ANISOTROPIC);
    SetWindowExtEx(mdc, 16, 16, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    const HGDIOBJ oldBrush = SelectObject(mdc, brush);
    const HGDIOBJ oldPen = SelectObject(mdc, pen);
    PatBlt(mdc, 1, 1, 5, 5, PATCOPY);
    Rectangle(mdc, 2, 2, 12, 12);
    SelectObject(mdc, oldBrush);
    SelectObject(mdc, oldPen);
    HMETAFILE mf = CloseMetaFile(mdc);
    DeleteObject(brush);
    DeleteObject(pen);

    Canvas canvas(16, 16, RGB(0x11, 0x22, 0x33));
    SetMapMode(canvas.Dc(), MM_ANISOTROPIC);
    SetViewportExtEx(canvas.Dc(), 16, 16, nullptr);
    ASSERT_TRUE(PlayMetaFile(canvas.Dc(), mf));
    const std::string bg = "112233";
    EXPECT_EQ(canvas.Dump(0, 1, 7, 1), bg + " FF0000 FF0000 FF0000 FF0000 FF0000 " + bg);
    EXPECT_EQ(canvas.Dump(0, 2, 13, 1), bg + " FF0000 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF " + bg);
    EXPECT_EQ(canvas.Dump(0, 6, 13, 1), bg + " " + bg + " 0000FF FF0000 FF0000 FF0000 FF0000 FF0000 FF0000 FF0000 FF0000 0000FF " + bg);
    EXPECT_EQ(canvas.Dump(1, 11, 12, 1), bg + " 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF 0000FF " + bg);
    DeleteMetaFile(mf);
}

TEST(GdiMetafiles, DamagedMetafilesAreRejected)
{
    HMETAFILE mf = RecordStretchDib(24);
    const auto good = MetafileBytes(mf);
    std::vector<BYTE> placeable;
    ASSERT_TRUE(vx::WritePlaceableMetafile(mf, {0, 0, 8, 6}, 96, placeable));
    DeleteMetaFile(mf);

    const auto read = vx::ReadPlaceableMetafile(placeable);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bbox.right, 8);
    EXPECT_EQ(read->inch, 96);
    DeleteMetaFile(read->metafile);

    struct Damage {
        const char* what;
        std::size_t offset;
        BYTE value;
    };
    for (const Damage d : {Damage{"key", 0, 0x00}, Damage{"checksum", 20, 0x00}, Damage{"units per inch", 14, 0x00},
                           Damage{"header size", 22 + 2, 0x08}, Damage{"record size", 22 + 18 + 1, 0x40},
                           Damage{"version", 22 + 5, 0x07}}) {
        auto bad = placeable;
        bad[d.offset] = d.value;
        if (d.offset == 14) {
            bad[15] = 0;
        }
        EXPECT_FALSE(vx::ReadPlaceableMetafile(bad)) << d.what;
    }
    for (std::size_t cut : {std::size_t{0}, std::size_t{21}, std::size_t{40}, placeable.size() - 1}) {
        EXPECT_FALSE(vx::ReadPlaceableMetafile(std::span(placeable).first(cut))) << cut;
    }
    // A STRETCHDIB whose DIB claims more rows than the record holds is refused when played.
    auto tall = good;
    tall[18 + 6 + 22 + 8] = 9;  // biHeight
    HMETAFILE damaged = SetMetaFileBitsEx(static_cast<UINT>(tall.size()), tall.data());
    ASSERT_NE(damaged, nullptr);
    Canvas canvas(8, 6);
    EXPECT_FALSE(PlayMetaFile(canvas.Dc(), damaged));
    EXPECT_EQ(canvas.Px(0, 0), 0xFFFFFFu);
    DeleteMetaFile(damaged);
}

TEST(GdiMetafiles, FilesAndCopies)
{
    const auto dir = std::filesystem::temp_directory_path() / ("vx_gdi_wmf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "recorded.wmf").string();
    HDC mdc = CreateMetaFileA(path.c_str());
    SetBkMode(mdc, TRANSPARENT);
    HMETAFILE mf = CloseMetaFile(mdc);
    ASSERT_NE(mf, nullptr);
    const auto file = ReadFile(path);
    ASSERT_GE(file.size(), 18u);
    EXPECT_EQ(file[0], 2);  // a disk metafile
    HMETAFILE loaded = GetMetaFileA(path.c_str());
    ASSERT_NE(loaded, nullptr);
    HMETAFILE copy = CopyMetaFileA(loaded, nullptr);
    EXPECT_EQ(MetafileBytes(copy).size(), file.size());
    EXPECT_TRUE(DeleteMetaFile(mf));
    EXPECT_TRUE(DeleteMetaFile(loaded));
    EXPECT_TRUE(DeleteMetaFile(copy));
    EXPECT_FALSE(DeleteMetaFile(copy));
    EXPECT_EQ(GetMetaFileA(dir.c_str()), nullptr);  // a directory: no metafile, not an exception
    EXPECT_EQ(GetMetaFileA((dir / "missing.wmf").c_str()), nullptr);
    std::filesystem::remove_all(dir);
}

// libwmf's reader: wmf2svg writes the STRETCHDIB's DIB as NAME-1.png beside the SVG.
std::vector<std::uint32_t> ReadPng(const std::string& path, int& w, int& h)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<BYTE> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        return {};
    }
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.push_back(static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
    }
    return pixels;
}

TEST(GdiMetafiles, LibwmfReadsTheRecordedDibExactly)
{
    if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    }
    const auto dir = std::filesystem::temp_directory_path() / ("vx_gdi_wmf2svg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const int bitsPixel : {32, 24}) {
        HMETAFILE mf = RecordStretchDib(bitsPixel);
        std::vector<BYTE> placeable;
        ASSERT_TRUE(vx::WritePlaceableMetafile(mf, {0, 0, 8, 6}, 96, placeable));
        DeleteMetaFile(mf);
        const std::string name = "button" + std::to_string(bitsPixel);
        std::ofstream((dir / (name + ".wmf")).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(placeable.data()), static_cast<std::streamsize>(placeable.size()));
        const std::string command = "cd '" + dir.string() + "' && wmf2svg -o " + name + ".svg " + name +
                                    ".wmf >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        int w = 0, h = 0;
        const auto pixels = ReadPng((dir / (name + "-1.png")).string(), w, h);
        ASSERT_EQ(w, 4);
        ASSERT_EQ(h, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(pixels[static_cast<std::size_t>(y * 4 + x)], kSource[y][x]) << bitsPixel << ": " << x << ", " << y;
            }
        }
        // libwmf draws the image over the whole picture, so the destination is read from the
        // record itself: (0, 0) 8 x 6 from the source's (0, 0) 4 x 3.
        const std::size_t p = 22 + 18 + 6 + 6;
        const auto word = [&](std::size_t i) { return static_cast<SHORT>(placeable[p + 2 * i] | placeable[p + 2 * i + 1] << 8); };
        EXPECT_EQ(word(0), 3);  // source height, width, y, x
        EXPECT_EQ(word(1), 4);
        EXPECT_EQ(word(4), 6);  // destination height, width, y, x
        EXPECT_EQ(word(5), 8);
        EXPECT_EQ(word(6), 0);
        EXPECT_EQ(word(7), 0);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
