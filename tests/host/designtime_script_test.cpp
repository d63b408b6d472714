// The design-time script commands against the real module built beside vxhost: the General
// page driven through `page`, property-browser answers through `browse`, the About box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>

#include "host_process.h"

namespace vxhost {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(VX_SOURCE_DIR) / "tests/host/designtime";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(DesignTimeScriptTest, ThePageAndBrowserCommandsPrintWhatTheUserWouldSee) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const HostRun run = RunHost({"script", (kScripts / "page.vxs").string()});
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
    // The help file lies beside the module; the expected output names that folder BIN.
    std::string out = run.out;
    for (std::size_t at; (at = out.find(VX_BIN_DIR)) != std::string::npos;) out.replace(at, std::strlen(VX_BIN_DIR), "BIN");
    EXPECT_EQ(out, ReadFile(kScripts / "page.out"));
}

}  // namespace
}  // namespace vxhost
