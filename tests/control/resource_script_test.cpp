// One resource script for both builds: windres, which compiles resources/VXCmd32.rc into the
// Windows module, writes the same .res file as vxrc, whose file the Linux module registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/resource_compilers.h"
#include "support/temp_folder.h"
#include "system/resources_file.h"

namespace fs = std::filesystem;

namespace {

std::span<const BYTE> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()};
}

TEST(ResourceScript, WindresCompilesTheModulesScriptToTheResourceFileTheBuildEmbeds) {
    const std::string windres = vx::testing::FindWindres();
    if (windres.empty()) GTEST_SKIP() << vx::testing::kWindresMissing;
    vx::testing::TempFolder folder;
    const fs::path theirs = folder.path() / "VXCmd32.res";
    // The build passes the type library's folder the same way.
    const vx::testing::CommandRun run = vx::testing::RunWindres(
        windres, fs::path(VX_SOURCE_DIR) / "resources/VXCmd32.rc", theirs, {fs::path(VX_GENERATED_DIR)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string expected = vx::testing::ReadBytes(theirs);
    const std::string ours = vx::testing::ReadBytes(fs::path(VX_GENERATED_DIR) / "VXCmd32.res");

    // Entry by entry first, so that a difference names its resource.
    const auto theirEntries = vx::ReadResourceFile(AsBytes(expected));
    const auto ourEntries = vx::ReadResourceFile(AsBytes(ours));
    ASSERT_TRUE(theirEntries && ourEntries);
    ASSERT_EQ(ourEntries->size(), theirEntries->size());
    for (std::size_t i = 0; i < ourEntries->size(); ++i) {
        const vx::ResourceFileEntry& a = (*ourEntries)[i];
        const vx::ResourceFileEntry& b = (*theirEntries)[i];
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.language, b.language);
        EXPECT_EQ(a.memoryFlags, b.memoryFlags);
        EXPECT_TRUE(std::ranges::equal(a.bytes, b.bytes));
    }
    EXPECT_TRUE(ours == expected) << "the files differ outside their entries' data";
}

}  // namespace
