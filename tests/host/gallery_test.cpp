// `vxhost gallery` paints every control of the gallery script's form at its form position.
#include <gtest/gtest.h>

#include <filesystem>

#include "gdi/image/png_codec.h"
#include "host_process.h"
#include "system/file_io.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

TEST(GalleryTest, PaintsEachControlAtItsFormPosition) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const TempFolder folder("vxhost-gallery");
    const std::filesystem::path out = folder.path() / "gallery.png";
    const HostRun run = RunHost({"gallery", out.string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const auto bytes = vx::ReadFileBytes(out);
    ASSERT_TRUE(bytes);
    const auto png = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(png);
    // The script's last controls end at 650 x 348; the form adds a margin of 10.
    EXPECT_EQ((*png).width, 660);
    EXPECT_EQ((*png).height, 358);
    // "Own colours" at 530, 126 has BackColor 0x00804000 (0xRRGGBB 0x004080); the form around
    // it is the button face.
    const auto rgb = [&](LONG x, LONG y) {
        const BYTE* pixel = (*png).pixels.data() + (static_cast<std::size_t>(y) * (*png).width + x) * 4;
        return static_cast<DWORD>(pixel[2]) << 16 | static_cast<DWORD>(pixel[1]) << 8 | pixel[0];
    };
    EXPECT_EQ(rgb(540, 131), 0x004080u);
    EXPECT_EQ(rgb(645, 169), 0x004080u);
    EXPECT_EQ(rgb(525, 150), 0xC0C0C0u);
    EXPECT_EQ(rgb(655, 150), 0xC0C0C0u);
}

}  // namespace
}  // namespace vxhost
