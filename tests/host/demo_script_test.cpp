// The demonstration runs against the real module built beside vxhost.
#include <gtest/gtest.h>

#include <filesystem>

#include "host_process.h"

namespace vxhost {
namespace {

// Each expected fragment is searched for from the start of the output, so neither their order nor
// the lines between them are checked.
TEST(DemoScriptTest, RunsToItsEndWithTheRealModule) {
    // Skips instead of failing, so the suite still passes in a tree without the module.
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const HostRun run = RunHost({"script", std::string(VX_SOURCE_DIR) + "/examples/demo.vxs"});
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Ok.Caption = \"&OK\""), std::string::npos) << run.out;
    // The decimal number is the low word of the hexadecimal one: 0x017C is 380.
    EXPECT_NE(run.out.find("error 0x800A017C 380 \"Bevel must be a number from 0 to 10\""), std::string::npos);
    EXPECT_NE(run.out.find("event Ok.Click()"), std::string::npos);
    EXPECT_NE(run.out.find("Ok.BackColor = 0x8000000F"), std::string::npos);  // typed OLE_COLOR by the library
    EXPECT_NE(run.out.find("trace Ok notify 17"), std::string::npos);
}

}  // namespace
}  // namespace vxhost
