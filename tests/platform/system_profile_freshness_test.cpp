// Profile reads see what another program did to the file since the last read, however the
// change was made: in place, by a new file renamed over it, by deleting it, or by creating it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "system/profile.h"
#include "system_test_files.h"

namespace {

using vx::testing::TempFolder;
using vx::testing::WriteBytes;

std::string ReadValue(const std::string& file) {
    char buffer[64];
    GetPrivateProfileStringA("S", "k", "absent", buffer, sizeof buffer, file.c_str());
    return buffer;
}

struct OutsideChange {
    const char* name;
    std::function<void(const TempFolder&, const std::string& file)> change;
    const char* after;
};

TEST(ProfileFreshness, AReadAfterAnOutsideChangeSeesIt) {
    const OutsideChange cases[] = {
        // Same size as the original, so only the file's identity tells the change.
        {"renamed over",
         [](const TempFolder& folder, const std::string& file) {
             const std::string temporary = folder.File("new.tmp");
             WriteBytes(temporary, "[S]\nk=two\n");
             ASSERT_EQ(std::rename(temporary.c_str(), file.c_str()), 0);
         },
         "two"},
        {"rewritten in place", [](const TempFolder&, const std::string& file) { WriteBytes(file, "[S]\nk=longer\n"); },
         "longer"},
        {"deleted", [](const TempFolder&, const std::string& file) { ASSERT_EQ(std::remove(file.c_str()), 0); },
         "absent"},
    };
    for (const OutsideChange& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.File("fresh.ini");
        WriteBytes(file, "[S]\nk=one\n");
        ASSERT_EQ(ReadValue(file), "one");
        ASSERT_EQ(ReadValue(file), "one");  // answered from what the first read kept
        c.change(folder, file);
        EXPECT_EQ(ReadValue(file), c.after);
    }
}

TEST(ProfileFreshness, AFileCreatedAfterAMissedReadIsRead) {
    TempFolder folder;
    const std::string file = folder.File("late.ini");
    EXPECT_EQ(ReadValue(file), "absent");
    WriteBytes(file, "[S]\nk=here\n");
    EXPECT_EQ(ReadValue(file), "here");
}

TEST(ProfileFreshness, OwnWritesAreSeenByTheNextRead) {
    TempFolder folder;
    const std::string file = folder.File("own.ini");
    for (const char* value : {"a", "b", "c"}) {
        ASSERT_TRUE(WritePrivateProfileStringA("S", "k", value, file.c_str()));
        EXPECT_EQ(ReadValue(file), value);
    }
}

}  // namespace
