// Metafile rendering: the button lands in the metafile as one DIB of its own pixels, stretched
// to the bounds. libwmf's wmf2svg reads the metafile back and extracts that DIB as a PNG.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "gdi/image/png_codec.h"
#include "gdi/metafile.h"
#include "render_fixture.h"

namespace vxtest {
namespace {

WORD Word(const std::vector<BYTE>& bytes, std::size_t at) { return static_cast<WORD>(bytes[at] | bytes[at + 1] << 8); }
DWORD Dword(const std::vector<BYTE>& bytes, std::size_t at) { return Word(bytes, at) | DWORD{Word(bytes, at + 2)} << 16; }

class MetafileTest : public RenderTest {};

TEST_F(MetafileTest, TheButtonFaceLandsAsOneStretchedDib) {
    if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    CreatePlainButton(20, 10, true);
    Put("Caption", vx::Variant("x"));
    SetColor("BackColor", 0x00336699);

    Canvas own(20, 10);
    button->OnEraseBkgnd(own.Dc());
    const RECT whole{0, 0, 20, 10};
    button->OnDraw(own.Dc(), whole, whole);

    CDC metafile;
    ASSERT_TRUE(metafile.Attach(CreateMetaFileA(nullptr)));
    button->OnDrawMetafile(&metafile, RECT{0, 0, 40, 20});
    HMETAFILE recorded = CloseMetaFile(metafile.Detach());
    std::vector<BYTE> bytes(GetMetaFileBitsEx(recorded, 0, nullptr));
    GetMetaFileBitsEx(recorded, static_cast<UINT>(bytes.size()), bytes.data());
    std::vector<BYTE> placeable;
    ASSERT_TRUE(vx::WritePlaceableMetafile(recorded, {0, 0, 40, 20}, 96, placeable));
    DeleteMetaFile(recorded);

    // After the 18-byte header: one META_STRETCHDIB, then the end record.
    std::size_t at = 18;
    ASSERT_EQ(Word(bytes, at + 4), 0x0F43);
    const DWORD recordWords = Dword(bytes, at);
    EXPECT_EQ(Word(bytes, at + 2 * recordWords + 4), 0);
    EXPECT_EQ(Dword(bytes, at + 6), 0x00CC0020u);  // SRCCOPY
    const std::size_t p = at + 12;                   // source height, width, y, x; destination the same
    const std::vector<WORD> geometry{10, 20, 0, 0, 20, 40, 0, 0};
    for (std::size_t i = 0; i < geometry.size(); ++i) EXPECT_EQ(Word(bytes, p + 2 * i), geometry[i]) << i;
    const std::size_t header = p + 16;
    const std::vector<DWORD> fields{40, 20, 10};
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(Dword(bytes, header + 4 * i), fields[i]) << i;
    EXPECT_EQ(Word(bytes, header + 12), 1);   // planes
    EXPECT_EQ(Word(bytes, header + 14), 32);  // the display's bits per pixel
    for (std::size_t off = 16; off < 40; off += 4) EXPECT_EQ(Dword(bytes, header + off), 0u) << off;

    char folder[] = "/tmp/vx-render-wmf-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    std::ofstream(dir + "/button.wmf", std::ios::binary)
        .write(reinterpret_cast<const char*>(placeable.data()), static_cast<std::streamsize>(placeable.size()));
    const std::string command = "cd '" + dir + "' && wmf2svg -o button.svg button.wmf >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir + "/button-1.png", std::ios::binary);
    std::vector<BYTE> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = vx::DecodePng(png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 20);
    ASSERT_EQ(image->height, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(image->At(x, y), own.At(x, y)) << x << ", " << y;
    std::filesystem::remove_all(dir);
}

// The off-screen bitmap is a surface like any other: a button beyond the platform's bound gets
// none, and the metafile no picture of it.
TEST_F(MetafileTest, AButtonTooLargeForAnOffScreenBitmapLeavesTheMetafileEmpty) {
    CreatePlainButton(10000, 10000, true);
    CDC metafile;
    ASSERT_TRUE(metafile.Attach(CreateMetaFileA(nullptr)));
    button->OnDrawMetafile(&metafile, RECT{0, 0, 40, 20});
    HMETAFILE recorded = CloseMetaFile(metafile.Detach());
    std::vector<BYTE> bytes(GetMetaFileBitsEx(recorded, 0, nullptr));
    DeleteMetaFile(recorded);
    EXPECT_EQ(bytes.size(), 18u + 6u);  // the header and the end record
}

}  // namespace
}  // namespace vxtest
