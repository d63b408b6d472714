// The verbs a person uses, run as the vxhost program: the demo without a display, render to PNG
// and WMF, registration, and their exit codes and messages.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "gdi/image/png_codec.h"
#include "gdi/metafile.h"
#include "host_process.h"
#include "system/file_io.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

// Runs with the test's own user folders and no display.
class VerbTest : public testing::Test {
protected:
    // GoogleTest still calls TearDown after a skip here, so TearDown must cope with a SetUp that
    // stopped before it changed the environment.
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
            GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        // The value is copied into display_ before unsetenv, because the pointer from getenv need
        // not stay valid once the variable is removed.
        const char* display = std::getenv("DISPLAY");
        if (display) display_ = display;
        unsetenv("DISPLAY");
        // Both folders lie inside folder_, which is where the tests look for what the host writes:
        // data/tessarin for the demo, config/tessarin for the registry.
        setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_.path() / "data").c_str(), 1);
    }
    void TearDown() override {
        // display_ is empty when DISPLAY was not set or SetUp skipped before reading it; the
        // variable is then left as it is.
        if (!display_.empty()) setenv("DISPLAY", display_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }
    std::filesystem::path Example(const char* name) { return std::filesystem::path(VX_SOURCE_DIR) / "examples" / name; }

    // GoogleTest builds a new fixture object for each test, so a registration or database made by
    // one test is not there for the next.
    TempFolder folder_{"vxhost-verbs"};
    std::string display_;
};

TEST_F(VerbTest, WithoutADisplayTheDemoIsRenderedAndItsDatabaseMade) {
    const HostRun run = RunHost({});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::filesystem::path data = folder_.path() / "data" / "tessarin";
    EXPECT_EQ(run.out, "No display: the demo form is rendered to " + (data / "demo.png").string() + "\n");
    const auto png = vx::ReadFileBytes(data / "demo.png");
    ASSERT_TRUE(png);
    // The span only views the bytes, so png has to stay alive through the decoding. The ASSERT
    // above comes first because an empty optional must not be dereferenced.
    const auto image = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(png->data()), png->size()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 262);
    EXPECT_TRUE(std::filesystem::exists(data / "demo.sqlite"));

    // A second run keeps the database it made (the user's rows stay).
    const auto made = std::filesystem::last_write_time(data / "demo.sqlite");
    EXPECT_EQ(RunHost({}).status, 0);
    // Making the database anew or writing rows to it would move the write time, so an equal time
    // stands for an untouched file.
    EXPECT_EQ(std::filesystem::last_write_time(data / "demo.sqlite"), made);
}

// The verb and the form are the same in both runs; the extension of the output path alone selects
// the format. Both outputs must report the same size, 260 x 110.
TEST_F(VerbTest, RenderWritesAPngOrAPlaceableMetafileOfTheForm) {
    const std::filesystem::path png = folder_.path() / "hello.png";
    const std::filesystem::path wmf = folder_.path() / "hello.wmf";
    EXPECT_EQ(RunHost({"render", Example("hello.vxf").string(), png.string()}).status, 0);
    EXPECT_EQ(RunHost({"render", Example("hello.vxf").string(), wmf.string()}).status, 0);

    const auto pngBytes = vx::ReadFileBytes(png);
    ASSERT_TRUE(pngBytes);
    const auto image = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(pngBytes->data()), pngBytes->size()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 260);
    EXPECT_EQ(image->height, 110);
    EXPECT_EQ(image->At(2, 2), RGB(0xC0, 0xC0, 0xC0));  // the form's button-face background

    const auto wmfBytes = vx::ReadFileBytes(wmf);
    ASSERT_TRUE(wmfBytes);
    const auto placeable = vx::ReadPlaceableMetafile(std::span(reinterpret_cast<const BYTE*>(wmfBytes->data()), wmfBytes->size()));
    ASSERT_TRUE(placeable);
    EXPECT_EQ(placeable->bbox.right, 260);
    EXPECT_EQ(placeable->bbox.bottom, 110);
    // The metafile handle is the test's to free. The bounding box is checked with EXPECT, not
    // ASSERT, so a mismatch still reaches this call.
    DeleteMetaFile(placeable->metafile);
}

TEST_F(VerbTest, AFormWhoseDataFileIsNoDatabaseRendersWithoutItAndSaysWhy) {
    const std::filesystem::path form = folder_.path() / "notes.vxf";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the host is started to read it.
    std::ofstream(form) << "Width = 100\nHeight = 50\nDataFile = \"notes.txt\"\nDataTable = \"items\"\n";
    std::ofstream(folder_.path() / "notes.txt") << "plain text, long enough to be taken for a database header by its size\n";
    const HostRun run = RunHost({"render", form.string(), (folder_.path() / "notes.png").string()});
    EXPECT_EQ(run.status, 0);
    // The whole error text is compared, so a further message would fail the test too. The part
    // after the last colon is SQLite's own wording for SQLITE_NOTADB.
    EXPECT_EQ(run.errors, form.string() + ": the data source notes.txt cannot be used: file is not a database\n");
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "notes.png"));
}

TEST_F(VerbTest, AFormWhoseDataFileIsMissingSaysSoAndMakesNoFile) {
    const std::filesystem::path form = folder_.path() / "shop.vxf";
    std::ofstream(form) << "# a shop\nWidth = 100\nHeight = 50\nDataFile = \"shop.sqlite\"\nDataTable = \"items\"\n";
    const HostRun run = RunHost({"render", form.string(), (folder_.path() / "shop.png").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, form.string() + ":4: no database " + (folder_.path() / "shop.sqlite").string() + "\n");
    // SQLite by default creates a missing file when it opens one, so a plain open would leave an
    // empty shop.sqlite behind.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "shop.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "shop.png"));
}

// The PNG pictures wmf2svg writes beside the SVG for the metafile's DIBs, by their size.
std::vector<vx::PixelImage> PicturesOfMetafile(const std::filesystem::path& wmf) {
    const std::string name = wmf.stem().string();
    // The command changes to the metafile's folder, so the SVG and its pictures land beside it.
    // The quotes keep a folder path with spaces in one piece; the stem is not quoted and must be a
    // plain word.
    const std::string command = "cd '" + wmf.parent_path().string() + "' && wmf2svg -o " + name + ".svg " + name + ".wmf >/dev/null 2>&1";
    // A tool that fails gives an empty list, which the caller reports as an unreadable metafile.
    if (std::system(command.c_str()) != 0) return {};
    std::vector<vx::PixelImage> pictures;
    // Pictures are numbered from 1, as in demo-1.png, and the first number without a file ends the
    // loop. A file that does not decode is passed over, so later pictures then move down one
    // index.
    for (int i = 1;; ++i) {
        const auto bytes = vx::ReadFileBytes(wmf.parent_path() / (name + "-" + std::to_string(i) + ".png"));
        if (!bytes) return pictures;
        auto picture = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()));
        if (picture) pictures.push_back(std::move(*picture));
    }
}

TEST_F(VerbTest, TheFormsMetafileReadsInLibwmfWithItsPicturesTheRightWayUp) {
    if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    std::filesystem::copy_file(Example("demo.vxf"), folder_.path() / "demo.vxf");
    const std::filesystem::path wmf = folder_.path() / "demo.wmf";
    ASSERT_EQ(RunHost({"render", (folder_.path() / "demo.vxf").string(), wmf.string()}).status, 0);
    const auto pictures = PicturesOfMetafile(wmf);
    ASSERT_FALSE(pictures.empty()) << "wmf2svg cannot read " << wmf.string();
    // The form's face first, then its items in file order: the title label, and the Name
    // field, whose sunken edge has its shadow at the top and its light at the bottom.
    EXPECT_EQ(pictures[0].width, 480);
    EXPECT_EQ(pictures[0].height, 262);
    EXPECT_EQ(pictures[0].At(5, 5), RGB(0xC0, 0xC0, 0xC0));
    // The field is found by its size, 384 x 22, so the test does not depend on how many pictures
    // come before it.
    const auto field = std::find_if(pictures.begin(), pictures.end(), [](const auto& p) { return p.width == 384 && p.height == 22; });
    ASSERT_NE(field, pictures.end());
    // DIB rows are usually stored bottom up. If the order were lost, the light edge would be in
    // row 0 and the shadow in row 21, the last of the 22, and both checks would fail.
    EXPECT_EQ(field->At(10, 0), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(field->At(10, 21), RGB(0xFF, 0xFF, 0xFF));
}

TEST_F(VerbTest, ItemsPlacedPastTheLargestCoordinateAreLeftOutAndTheFormRenders) {
    const std::filesystem::path form = folder_.path() / "far.vxf";
    // 2147483647 is the largest 32-bit int, so Far's Left + 50 and Low's Top + 20 would overflow.
    // Own gives no size and starts only 47 below the limit; it is refused later, at creation.
    std::ofstream(form) << "Width = 100\nHeight = 50\n"
                        << "\n[Far]\nClass = \"Label\"\nLeft = 2147483647\nTop = 0\nWidth = 50\nHeight = 20\nCaption = \"x\"\n"
                        << "\n[Low]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 0\nTop = 2147483647\nWidth = 50\nHeight = 20\n"
                        << "\n[Own]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 2147483600\nTop = 0\n"
                        << "\n[Near]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 10\nTop = 10\nWidth = 50\nHeight = 20\n";
    const std::filesystem::path png = folder_.path() / "far.png";
    // The registry folder starts empty for this test, so the control's class is registered before
    // the form names it.
    ASSERT_EQ(RunHost({"regsvr", (std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX").string()}).status, 0);
    const HostRun run = RunHost({"render", form.string(), png.string()});
    EXPECT_EQ(run.status, 0);
    const std::string at = form.string() + ":";
    // The numbers are the lines of the section headers: Far's is 4, after two keys and a blank
    // line, then 12 and 19. 0x80070057 is E_INVALIDARG. Near must give no message.
    EXPECT_EQ(run.errors, at + "4: Far reaches past the largest coordinate; it is left out\n" +
                              at + "12: Low reaches past the largest coordinate; it is left out\n" +
                              at + "19: Own (VXCMD.VXCmdCtrl.1) cannot be created: 0x80070057; it is left out\n");
    const auto bytes = vx::ReadFileBytes(png);
    ASSERT_TRUE(bytes);
    const auto image = vx::DecodePng(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(image);
    EXPECT_NE(image->At(10, 10), image->At(2, 2));  // Near's border is there, over the form's background
}

TEST_F(VerbTest, FailuresGiveConventionalExitCodesAndSayWhy) {
    const std::string tall = (folder_.path() / "tall.vxf").string();
    std::ofstream(tall) << "Width = 260\nHeight = 99999999\n[OK]\nClass = \"VXCMD.VXCmdCtrl.1\"\n";
    // This string must outlive the table below, which keeps only its c_str() pointer.
    const std::string tooLarge = "vxhost: " + tall + ": the form is too large: 260 x 99999999 pixels";
    const std::string far = (folder_.path() / "far.vxs").string();
    std::ofstream(far) << "new B 10 10 at 100000 100000\n";
    // Status 2 is for a command line that is wrong in itself, such as a missing argument or an
    // unknown extension; status 1 is for a file, form or module that cannot be used. The run cases
    // also show that these errors are reported with no display set.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"render", "/nowhere/form.vxf", "out.png"}, 1, "vxhost: cannot read /nowhere/form.vxf"},
        {{"render", "form.vxf", "out.bmp"}, 2, "the file ends in .png or .wmf"},
        {{"run", "/nowhere/form.vxf"}, 1, "vxhost: cannot read /nowhere/form.vxf"},
        {{"render", tall, (folder_.path() / "tall.png").string()}, 1, tooLarge.c_str()},
        {{"run", tall}, 1, tooLarge.c_str()},
        {{"gallery", (folder_.path() / "far.png").string(), far}, 1,
         "vxhost: the controls reach 100020 x 100020 pixels, more than an image holds"},
        {{"regsvr", "/nowhere/VXCmd32.OCX"}, 1, "vxhost: cannot load /nowhere/VXCmd32.OCX"},
        {{"regsvr", "/u"}, 1, "vxhost: cannot load"},
        {{"run"}, 2, "usage:"},
        {{"render", "form.vxf"}, 2, "usage:"},
    };
    for (const auto& c : cases) {
        // The bare "run" case has one argument, so the second is read only when it exists.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const HostRun run = RunHost(c.args);
        EXPECT_EQ(run.status, c.status);
        // A part of the text is enough here, since the usage cases give only its beginning.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(VerbTest, RegsvrRegistersAndUnregistersTheModuleForTheUser) {
    const std::string module = (std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX").string();
    const std::filesystem::path registry = folder_.path() / "config" / "tessarin" / "registry.ini";
    EXPECT_EQ(RunHost({"regsvr", module}).status, 0);
    // A missing registry file counts as empty text, which fails this check but would pass the one
    // after "/u". This check is therefore what gives the later one its meaning.
    EXPECT_NE(vx::ReadFileBytes(registry).value_or("").find("VXCMD.VXCmdCtrl.1"), std::string::npos);
    EXPECT_EQ(RunHost({"regsvr", "/u", module}).status, 0);
    EXPECT_EQ(vx::ReadFileBytes(registry).value_or("").find("VXCMD.VXCmdCtrl.1"), std::string::npos);
}

}  // namespace
}  // namespace vxhost
