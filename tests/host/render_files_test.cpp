// The files `render` and `metafile` write, read back by other programs' means: the PNG holds
// exactly the image whose pixels the script prints, and the placeable metafile, played into a
// bitmap of its bounds, shows that image scaled to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/image/png_codec.h"
#include "gdi/metafile.h"
#include "gdi/selection_guard.h"
#include "host_process.h"
#include "painting/gdi_handles.h"
#include "system/file_io.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

const std::filesystem::path kRealModule = std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX";
constexpr LONG kWidth = 40;
constexpr LONG kHeight = 16;

// The rows `pixels B 0 0 W H` printed, as 0xRRGGBB values.
std::vector<std::vector<DWORD>> PrintedRows(const std::string& out) {
    std::vector<std::vector<DWORD>> rows;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // Other lines the script prints are skipped, so the row index counts pixel rows alone.
        if (!line.starts_with("0x")) continue;
        std::istringstream values(line);
        std::vector<DWORD> row;
        // Base 16 lets stoul accept the 0x prefix, so "0x996633" becomes 0x996633.
        for (std::string value; values >> value;) row.push_back(static_cast<DWORD>(std::stoul(value, nullptr, 16)));
        rows.push_back(row);
    }
    return rows;
}

// SetUp runs one script that renders the image, prints its pixels and writes the metafile, all
// from the same control state, so the printed rows can serve as the reference for both files. A
// skip or a failed ASSERT in SetUp keeps googletest from running the test body.
class RenderFilesTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRealModule)) GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        const std::filesystem::path script = folder.path() / "render.vxs";
        // The stream is a temporary, closed at the end of the statement, so the script is complete
        // before the host reads it. BackColor holds red in its low byte: 0x00336699 is 0x996633 as
        // 0xRRGGBB. Its three bytes differ, so a mix-up of red and blue in one output would show.
        std::ofstream(script) << "new B " << kWidth << ' ' << kHeight << "\n"
                              << "set B.Caption \"&Go\"\nset B.BackColor 0x00336699\n"
                              << "render B b.png\npixels B 0 0 " << kWidth << ' ' << kHeight << "\n"
                              << "metafile B b.wmf " << 2 * kWidth << ' ' << 2 * kHeight << "\n";
        const HostRun run = RunHost({"script", "--module", kRealModule.string(), script.string()});
        ASSERT_EQ(run.status, 0) << run.errors;
        rows = PrintedRows(run.out);
        // The tests index rows by y up to kHeight, so a wrong count has to stop them here.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kHeight));
    }

    TempFolder folder{"vxhost-render"};
    std::vector<std::vector<DWORD>> rows;
};

TEST_F(RenderFilesTest, PngHoldsThePrintedImage) {
    const auto bytes = vx::ReadFileBytes(folder.path() / "b.png");
    ASSERT_TRUE(bytes);
    const auto png = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(png);
    ASSERT_EQ((*png).width, kWidth);
    ASSERT_EQ((*png).height, kHeight);
    for (LONG y = 0; y < kHeight; ++y) {
        for (LONG x = 0; x < kWidth; ++x) {
            // Pixels are four bytes each, blue first, in rows from the top without padding: x = 3,
            // y = 2 starts at (2 * 40 + 3) * 4 = 332.
            const BYTE* pixel = (*png).pixels.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
            const DWORD rgb = static_cast<DWORD>(pixel[2]) << 16 | static_cast<DWORD>(pixel[1]) << 8 | pixel[0];
            ASSERT_EQ(rgb, rows[y][x]) << "at " << x << ',' << y;
        }
    }
}

TEST_F(RenderFilesTest, PlaceableMetafileShowsTheImageScaledToItsBounds) {
    const auto bytes = vx::ReadFileBytes(folder.path() / "b.wmf");
    ASSERT_TRUE(bytes);
    const auto placeable =
        vx::ReadPlaceableMetafile(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(placeable);
    // At 96 units to the inch, one unit of the bounds is one pixel at 96 dpi, so the 80 x 32 box
    // matches the size given to `metafile`.
    EXPECT_EQ(placeable->inch, 96);
    EXPECT_EQ(placeable->bbox.right - placeable->bbox.left, 2 * kWidth);
    EXPECT_EQ(placeable->bbox.bottom - placeable->bbox.top, 2 * kHeight);

    const UniqueDc dc(CreateCompatibleDC(nullptr));
    BITMAPINFO info = {};
    // The negative height makes the rows run top-down, in the order of the printed rows; a
    // positive one would turn the picture upside down in memory. At 32 bits a pixel, a row is
    // exactly 80 * 4 = 320 bytes, with no padding to step over.
    info.bmiHeader = {sizeof info.bmiHeader, 2 * kWidth, -2 * kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueGdiObject<HBITMAP> bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bits);
    // Declared after the DC and the bitmap, the guard is destroyed before either of them; GDI does
    // not delete a bitmap while it is selected into a DC.
    const vx::SelectionGuard selection(dc.get(), bitmap.get());
    // EXPECT rather than ASSERT, so that a failed playback still reaches the deletion of the
    // metafile below.
    EXPECT_TRUE(PlayMetaFile(dc.get(), placeable->metafile));
    DeleteMetaFile(placeable->metafile);
    const auto* played = static_cast<const BYTE*>(bits);
    for (LONG y = 0; y < 2 * kHeight; ++y) {
        for (LONG x = 0; x < 2 * kWidth; ++x) {
            const BYTE* pixel = played + (static_cast<std::size_t>(y) * 2 * kWidth + x) * 4;
            const DWORD rgb = static_cast<DWORD>(pixel[2]) << 16 | static_cast<DWORD>(pixel[1]) << 8 | pixel[0];
            // Each printed pixel must fill a 2 x 2 block: played pixel 5,3 is compared with
            // printed pixel 2,1. The comparison is exact, so scaling that blends neighbouring
            // pixels would fail.
            ASSERT_EQ(rgb, rows[y / 2][x / 2]) << "at " << x << ',' << y;
        }
    }
}

}  // namespace
}  // namespace vxhost
