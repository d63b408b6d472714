// Every file vxhost writes for its user (saved sets, rendered images and metafiles, forms
// rendered by the verb) is replaced whole: a host killed while it writes one leaves the file as
// it was. The kill comes from a file-size limit, which stops the host at its first write past
// the limit, so where it dies does not depend on timing.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_process.h"
#include "system/file_io.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

const std::filesystem::path kRealModule = std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX";
// Above what the host writes before the file under test (its registry), below that file's size.
constexpr rlim_t kFileSizeLimit = 4096;
constexpr int kKilledByTheLimit = 128 + SIGXFSZ;
const std::string kOldBytes = "the file as it was before";

// A caption of a thousand words that do not repeat, so that neither a set nor an image of it
// packs into a few bytes.
std::string LongCaption() {
    std::string caption;
    for (int i = 0; i < 1000; ++i) caption += (i ? " w" : "w") + std::to_string(i * 7919 % 100003);
    return caption;
}

class SavedFilesTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRealModule)) GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    // Puts the old bytes at `file`, runs vxhost with `args` under the limit, and expects it to
    // die writing while `file` keeps its old bytes.
    void ExpectKilledWhileWriting(const std::vector<std::string>& args, const std::filesystem::path& file) {
        std::ofstream(file, std::ios::binary) << kOldBytes;
        const HostRun run = RunHost(args, "", kFileSizeLimit);
        EXPECT_EQ(run.status, kKilledByTheLimit) << run.errors;
        EXPECT_EQ(vx::ReadFileBytes(file), kOldBytes);
    }

    TempFolder folder_{"vxhost-saved"};
};

TEST_F(SavedFilesTest, AScriptKilledWhileItWritesLeavesTheOldFile) {
    for (const char* command : {"save B set.txt", "save B set.bin", "render B face.png", "metafile B face.wmf 400 300",
                                "page open B\npage render page.png"}) {
        SCOPED_TRACE(command);
        const std::filesystem::path script = folder_.path() / "write.vxs";
        std::ofstream(script) << "new B 400 300\nset B.MultiLine 2\nset B.Caption \"" << LongCaption() << "\"\n"
                              << command << "\n";
        std::string written = command;
        written = written.substr(written.rfind(' ') + 1);
        ExpectKilledWhileWriting({"script", "--module", kRealModule.string(), script.string()}, folder_.path() / written);
    }
}

TEST_F(SavedFilesTest, RenderKilledWhileItWritesLeavesTheOldFile) {
    ASSERT_EQ(RunHost({"regsvr", kRealModule.string()}).status, 0);
    const std::filesystem::path form = folder_.path() / "form.vxf";
    std::ofstream(form) << "Width = 400\nHeight = 300\n\n[B]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 0\nTop = 0\n"
                        << "Width = 400\nHeight = 300\nMultiLine = 2\nCaption = \"" << LongCaption() << "\"\n";
    for (const char* out : {"form.png", "form.wmf"}) {
        SCOPED_TRACE(out);
        ExpectKilledWhileWriting({"render", form.string(), (folder_.path() / out).string()}, folder_.path() / out);
    }
}

}  // namespace
}  // namespace vxhost
