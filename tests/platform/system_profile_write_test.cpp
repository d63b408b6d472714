// Profile writes: the file the classic routine produces step by step (measured with the
// platform oracle), lines outside the change kept byte for byte, atomic replacement.
#include <gtest/gtest.h>

#include <string>

#include "system/paths.h"
#include "system/profile.h"
#include "system_test_files.h"

namespace {

using vx::testing::AsUnprivilegedUser;
using vx::testing::FileSizeLimit;
using vx::testing::MakeUnreadable;
using vx::testing::ReadBytes;
using vx::testing::TempFolder;
using vx::testing::UnreadableKind;
using vx::testing::WriteBytes;

// Runs WritePrivateProfileStringA on files in a temporary folder and compares the complete bytes
// left behind, so a stray change anywhere in the file shows. Values are read back through this
// helper, whose default "<absent>" tells a missing key from an empty value. The later cases cover
// failure: when a write cannot go through, the call has to return FALSE and leave what stood at
// the path as it was. The Windows directory is the one piece of state shared between cases.
std::string ReadValue(const char* section, const char* key, const std::string& file) {
    char buffer[256];
    GetPrivateProfileStringA(section, key, "<absent>", buffer, sizeof buffer, file.c_str());
    return buffer;
}

// The rows are one running sequence: each works on the file the row before it left, so the order
// counts, and a new row changes the expected bytes of those after it. One wrong step can also show
// up in later ones, since the loop goes on after a failed EXPECT.
TEST(ProfileWrite, EachStepLeavesTheFileTheClassicRoutineLeaves) {
    TempFolder folder;
    const std::string file = folder.File("written.ini");
    struct Step {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::string_view file_after;
    };
    // Where the classic writer re-spells a line (it drops a written value's leading blanks and
    // the blanks after a key), we keep the line as written; both read back the same.
    const Step steps[] = {
        {"create_file", "Sec", "Key", "Val", "[Sec]\r\nKey=Val\r\n"},
        {"add_key", "Sec", "Key2", "Val2", "[Sec]\r\nKey=Val\r\nKey2=Val2\r\n"},
        {"replace_value", "Sec", "Key", "NewVal", "[Sec]\r\nKey=NewVal\r\nKey2=Val2\r\n"},
        {"replace_other_case_keeps_spelling", "SEC", "KEY", "Upper", "[Sec]\r\nKey=Upper\r\nKey2=Val2\r\n"},
        {"add_section", "Sec2", "k", "v", "[Sec]\r\nKey=Upper\r\nKey2=Val2\r\n[Sec2]\r\nk=v\r\n"},
        {"value_with_blanks", "Sec2", "sp", "  padded  ", "[Sec]\r\nKey=Upper\r\nKey2=Val2\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\n"},
        {"empty_value", "Sec2", "e", "", "[Sec]\r\nKey=Upper\r\nKey2=Val2\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\n"},
        {"key_with_blanks", "Sec2", " bk ", "x",
         "[Sec]\r\nKey=Upper\r\nKey2=Val2\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\nbk=x\r\n"},
        {"delete_key", "Sec", "Key2", nullptr, "[Sec]\r\nKey=Upper\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\nbk=x\r\n"},
        {"delete_missing_key", "Sec", "NoKey", nullptr, "[Sec]\r\nKey=Upper\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\nbk=x\r\n"},
        {"add_third_section", "Sec3", "z", "1",
         "[Sec]\r\nKey=Upper\r\n[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\nbk=x\r\n[Sec3]\r\nz=1\r\n"},
        {"delete_section", "Sec", nullptr, nullptr, "[Sec2]\r\nk=v\r\nsp=  padded  \r\ne=\r\nbk=x\r\n[Sec3]\r\nz=1\r\n"},
        {"delete_section_other_case", "sec2", nullptr, nullptr, "[Sec3]\r\nz=1\r\n"},
        {"delete_missing_section", "NoSuch", nullptr, nullptr, "[Sec3]\r\nz=1\r\n"},
        {"delete_last_section_leaves_an_empty_file", "Sec3", nullptr, nullptr, ""},
        {"recreate_after_empty", "Sec", "Key", "Again", "[Sec]\r\nKey=Again\r\n"},
        {"null_key_with_a_value_deletes_the_section", "Sec", nullptr, "v", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(WritePrivateProfileStringA(step.section, step.key, step.value, file.c_str()), TRUE);
        EXPECT_EQ(ReadBytes(file), step.file_after);
    }
    // The last row emptied the file, so these two writes build Sec2 afresh. Blanks around a value
    // stay in the file and are dropped on reading: "  padded  " is stored with its ten characters
    // and comes back as six.
    WritePrivateProfileStringA("Sec2", "sp", "  padded  ", file.c_str());
    WritePrivateProfileStringA("Sec2", "e", "", file.c_str());
    EXPECT_EQ(ReadValue("Sec2", "sp", file), "padded");
    EXPECT_EQ(ReadValue("Sec2", "e", file), "");
    // An empty value holds no number, so the integer call gives the caller's default 7, not 0.
    EXPECT_EQ(GetPrivateProfileIntA("Sec2", "e", 7, file.c_str()), 7u);
    EXPECT_EQ(WritePrivateProfileStringA(nullptr, "k", "v", file.c_str()), FALSE);
}

TEST(ProfileWrite, LinesOutsideTheChangeKeepTheirBytes) {
    TempFolder folder;
    const std::string file = folder.File("preserve.ini");
    // Comments, blank lines, odd spacing, LF-only and a missing final line end elsewhere.
    WriteBytes(file,
               "; comment line\r\n[A]\r\nx = 1\r\n\r\n; comment in A\r\ny=2\r\n\r\n"
               "[Other Product]\n  Odd  =  spacing \n\t[B]\r\nz=3");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "x", "10", file.c_str()));
    EXPECT_EQ(ReadBytes(file),
              "; comment line\r\n[A]\r\nx=10\r\n\r\n; comment in A\r\ny=2\r\n\r\n"
              "[Other Product]\n  Odd  =  spacing \n\t[B]\r\nz=3");

    ASSERT_TRUE(WritePrivateProfileStringA("A", "w", "new", file.c_str()));  // after y, before the blank line
    // The lower-case b has to find the header [B] in spite of its case and the tab before it;
    // otherwise a second section would be added at the end.
    ASSERT_TRUE(WritePrivateProfileStringA("b", "last", "1", file.c_str()));  // ends the unterminated line
    EXPECT_EQ(ReadBytes(file),
              "; comment line\r\n[A]\r\nx=10\r\n\r\n; comment in A\r\ny=2\r\nw=new\r\n\r\n"
              "[Other Product]\n  Odd  =  spacing \n\t[B]\r\nz=3\r\nlast=1\r\n");

    // A section runs from its header to the next one, so the comment and blank lines inside [A] go
    // with it, while the comment above the header stays.
    ASSERT_TRUE(WritePrivateProfileStringA("A", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(ReadBytes(file), "; comment line\r\n[Other Product]\n  Odd  =  spacing \n\t[B]\r\nz=3\r\nlast=1\r\n");
}

TEST(ProfileWrite, DeletingASectionRemovesEveryCopyOfIt) {
    TempFolder folder;
    const std::string file = folder.File("dup.ini");
    // The two copies differ in case and have another section between them, so stopping at the
    // first match would leave [s] behind.
    WriteBytes(file, "[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nc=3\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("S", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(ReadBytes(file), "[T]\r\nb=2\r\n");
}

TEST(ProfileWrite, BareNamesLiveInTheWindowsDirectoryWhichIsMadeOnFirstWrite) {
    TempFolder folder;
    const auto windows = folder.path() / "deep" / "windows";
    vx::SetWindowsDirectory(windows);
    char reported[512];
    // With enough room the call returns the length without the NUL; with too little, as with 3
    // below, it returns the size needed including the NUL. A path of 20 characters gives 20 and
    // then 21.
    EXPECT_EQ(GetWindowsDirectoryA(reported, sizeof reported), windows.string().size());
    EXPECT_EQ(std::string(reported), windows.string());
    EXPECT_EQ(GetWindowsDirectoryA(reported, 3), windows.string().size() + 1);

    EXPECT_EQ(ReadValue("S", "k", "BARE.INI"), "<absent>");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", "BARE.INI"));
    EXPECT_EQ(ReadBytes(windows / "BARE.INI"), "[S]\r\nk=v\r\n");
    EXPECT_EQ(ReadValue("S", "k", "BARE.INI"), "v");
    // The setting outlives this test, while the folder it names goes away with the TempFolder, so
    // it is cleared for the tests that follow.
    vx::SetWindowsDirectory({});
}

TEST(ProfileWrite, FailsWithoutTouchingAnythingWhenTheFileCannotBeWritten) {
    TempFolder folder;
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", folder.File("no-such-dir/x.ini").c_str()), FALSE);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no-such-dir"));

    std::filesystem::create_directory(folder.path() / "taken.ini");
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", folder.File("taken.ini").c_str()), FALSE);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken.ini"));
    EXPECT_EQ(ReadValue("S", "k", folder.File("taken.ini")), "<absent>");

    // Paths with backslashes are the control's spelling of the same folders.
    const std::string backslashed = folder.path().string() + "\\sub.ini";
    // A backslash is an ordinary name character on POSIX systems, so finding sub.ini inside the
    // folder shows that the path was translated.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", backslashed.c_str()));
    EXPECT_EQ(ReadBytes(folder.path() / "sub.ini"), "[S]\r\nk=v\r\n");
}

// A write reads the whole file, changes it and writes it back: a file it cannot read must stay.
TEST(ProfileWrite, AFileThatExistsButCannotBeReadIsNeverReplaced) {
    TempFolder folder;
    const std::filesystem::path loop = folder.path() / "loop.ini";
    // A link that leads back to itself fails to open even for root, whom permission bits would not
    // stop.
    MakeUnreadable(loop, UnreadableKind::linkLoop);
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", loop.c_str()), FALSE);
    EXPECT_TRUE(std::filesystem::is_symlink(loop));

    const std::string file = folder.File("private.ini");
    const std::string original = "[Keep]\r\nk=old\r\n";
    WriteBytes(file, original);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // The folder is open to everyone, so the other user could put a new file over the old one; the
    // refusal has to come from the failed read.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const bool ran = AsUnprivilegedUser([&] { EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", file.c_str()), FALSE); });
    // The owner needs the read right back before the bytes can be compared. The skip comes last so
    // that this check runs in either case.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadBytes(file), original);
    if (!ran) GTEST_SKIP() << "no user without the right to read the file";
}

TEST(ProfileWrite, AFailedRewriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string file = folder.File("old.ini");
    const std::string original = "[Keep]\r\nk=old\r\n";
    WriteBytes(file, original);
    {
        // The old file has 15 bytes, so the limit is 19, while the new text would need 46: the
        // write cannot be completed. The block ends the limit before the file is read back.
        FileSizeLimit limit(original.size() + 4);
        EXPECT_EQ(WritePrivateProfileStringA("Keep", "k", "a value far too long for the limit", file.c_str()), FALSE);
    }
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1)
        << "the temporary file is removed";
}

TEST(ProfileWrite, DamagedFilesReadAsFarAsTheyMakeSense) {
    TempFolder folder;
    const std::string file = folder.File("damaged.ini");
    std::string bytes = "\x01\xff\r\n[junk\r\n=\r\n==\r\n[S]\r\nbin=a";
    bytes += std::string("\0b", 2);
    // The line of 100000 characters has no equals sign and has to be passed over whole for k,
    // which follows it, to be found.
    bytes += "\r\n" + std::string(100000, 'x') + "\r\nk=v\r\n[T]\r\nlast=no newline";
    WriteBytes(file, bytes);

    char buffer[16];
    EXPECT_EQ(GetPrivateProfileStringA("S", "bin", "", buffer, sizeof buffer, file.c_str()), 1u);  // "a": a NUL ends it
    EXPECT_EQ(ReadValue("S", "k", file), "v");
    EXPECT_EQ(ReadValue("T", "last", file), "no newline");
    EXPECT_EQ(ReadValue("junk", "", file), "<absent>");  // "[junk" with no closing bracket names no section

    // [T] is the last section and its last line has no end, so the write adds a line end first and
    // then the key. The earlier bytes, the NUL and the stray bracket among them, must stay as a
    // prefix.
    ASSERT_TRUE(WritePrivateProfileStringA("T", "added", "1", file.c_str()));
    const std::string after = ReadBytes(file);
    EXPECT_EQ(after.substr(0, bytes.size()), bytes);
    EXPECT_EQ(after.substr(bytes.size()), "\r\nadded=1\r\n");
}

}  // namespace
