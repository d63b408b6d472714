// The reported system version and help requests.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "system/help.h"
#include "system/version.h"
#include "system_test_files.h"

namespace {

TEST(SystemVersion, ReportsNt4UnlessToldOtherwiseAndChecksTheStructureSize) {
    OSVERSIONINFOA info{};
    // The caller states the structure's size before the call, and the result depends on it.
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_EQ(GetVersionExA(&info), TRUE);
    EXPECT_EQ(info.dwMajorVersion, 4u);
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);

    vx::SetSystemMajorVersion(3);
    ASSERT_EQ(GetVersionExA(&info), TRUE);
    EXPECT_EQ(info.dwMajorVersion, 3u);
    // The version set is shared by the whole process, so it goes back to the value checked at the
    // start.
    vx::SetSystemMajorVersion(4);

    info.dwOSVersionInfoSize = 156;
    EXPECT_EQ(GetVersionExA(&info), FALSE);
    info.dwOSVersionInfoSize = 0;
    EXPECT_EQ(GetVersionExA(&info), FALSE);
}

// Observer, viewer and recorded requests are global, so each test starts with no records and
// leaves nothing set. The observer has to go because it refers to a local of the test that set it.
class Help : public ::testing::Test {
protected:
    void SetUp() override { vx::ClearHelpRequests(); }
    void TearDown() override {
        vx::SetHelpObserver({});
        vx::SetHelpViewer({});
        vx::ClearHelpRequests();
    }
};

TEST_F(Help, EveryRequestIsRecordedAndObserved) {
    std::vector<vx::HelpRequest> observed;
    vx::SetHelpObserver([&](const vx::HelpRequest& request) { observed.push_back(request); });
    EXPECT_EQ(WinHelpA(nullptr, "C:\\Docs\\VXCmd.HLP", HELP_CONTEXT, 4001), TRUE);
    EXPECT_EQ(WinHelpA(nullptr, "VXCmd.HLP", HELP_FINDER, 0), TRUE);
    EXPECT_EQ(WinHelpA(nullptr, nullptr, HELP_QUIT, 0), TRUE);
    // A context request without a file is refused and not recorded, so four calls leave three
    // records; HELP_QUIT needs no file and is recorded with an empty name.
    EXPECT_EQ(WinHelpA(nullptr, nullptr, HELP_CONTEXT, 1), FALSE);
    const std::vector<vx::HelpRequest> expected = {
        {"C:\\Docs\\VXCmd.HLP", HELP_CONTEXT, 4001}, {"VXCmd.HLP", HELP_FINDER, 0}, {"", HELP_QUIT, 0}};
    EXPECT_EQ(vx::RecordedHelpRequests(), expected);
    EXPECT_EQ(observed, expected);
}

TEST_F(Help, AConfiguredViewerIsStartedWithTheFileAndNotWaitedFor) {
    vx::testing::TempFolder folder;
    const auto viewer = folder.path() / "viewer";
    const auto seen = folder.path() / "seen";
    // The script writes its argument count and first argument to a side file, then renames it, so
    // `seen` appears only once complete.
    vx::testing::WriteBytes(viewer, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + seen.string() + ".tmp'\nmv '" +
                                        seen.string() + ".tmp' '" + seen.string() + "'\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    vx::SetHelpViewer(viewer);

    // The backslashes are expected to arrive as slashes, and the space must not split the path:
    // the count stays 1.
    const std::string help_file = folder.path().string() + "\\Help\\VXCmd file.HLP";
    EXPECT_EQ(WinHelpA(nullptr, help_file.c_str(), HELP_CONTEXT, 4001), TRUE);
    // The viewer runs on its own, so the test polls for up to 500 * 10 ms, five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(vx::testing::ReadBytes(seen), "1|" + folder.path().string() + "/Help/VXCmd file.HLP");

    vx::SetHelpViewer(folder.path() / "no-such-viewer");
    EXPECT_EQ(WinHelpA(nullptr, "x.hlp", HELP_CONTEXT, 1), FALSE);
    EXPECT_EQ(WinHelpA(nullptr, "x.hlp", HELP_QUIT, 0), TRUE) << "quitting starts nothing";
}

}  // namespace
