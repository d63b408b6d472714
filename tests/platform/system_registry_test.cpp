// The registry through its classic calls, backed by a temporary file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "system/registry.h"
#include "system_test_files.h"

namespace {

using vx::UniqueHKey;
using vx::testing::AsUnprivilegedUser;
using vx::testing::FileSizeLimit;
using vx::testing::InChildProcesses;
using vx::testing::MakeUnreadable;
using vx::testing::ReadBytes;
using vx::testing::UnreadableKind;
using vx::testing::TempFolder;
using vx::testing::WriteBytes;
using namespace std::string_literals;

// Runs the classic registry calls on a registry kept as text in a temporary folder, a fresh one
// for each test. Tests change it through handles and judge the outcome by reading through handles,
// by the bytes of the file, or after opening it again, which drops what is in memory so that
// answers must come from the file. Some helpers check the result themselves, while those used for
// expected refusals hand the error back. Later tests make the file unreadable, damaged, shared
// between processes or unable to grow, and expect an error, the legible rest or no lost values.
class Registry : public ::testing::Test {
protected:
    // Neither the file nor its config folder exists yet; the first change has to make both.
    void SetUp() override { vx::SetRegistryFile(file_); }
    // Runs before folder_ is destroyed, so the registry is pointed away from the file before the
    // file disappears.
    void TearDown() override { vx::SetRegistryFile({}); }

    // Forgets what is in memory, as a new process would.
    void Reopen() { vx::SetRegistryFile(file_); }

    // Missing levels of the path are made as well. The check is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    static UniqueHKey Create(HKEY root, const char* path) {
        UniqueHKey key;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr), ERROR_SUCCESS);
        return key;
    }
    static LONG Open(HKEY root, const char* path, REGSAM access, UniqueHKey& key) {
        return RegOpenKeyExA(root, path, 0, access, key.put());
    }
    // The size counts the closing NUL, as REG_SZ data does. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    static void SetString(HKEY key, const char* name, const std::string& text) {
        ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
    }
    // The value's type and bytes, or the error.
    struct Read {
        LONG error;
        DWORD type;
        std::string bytes;
    };
    // Asks twice: without a buffer for type and size, then with a buffer of that size. The bytes
    // of a string include its NUL, which is why expected values end in \0. If the first call
    // fails, type is 0 and bytes is empty.
    static Read Query(HKEY key, const char* name) {
        DWORD type = 0;
        DWORD size = 0;
        LONG error = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
        if (error != ERROR_SUCCESS) return {error, 0, {}};
        std::string bytes(size, '\0');
        error = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(bytes.data()), &size);
        return {error, type, bytes};
    }
    static std::vector<std::string> SubkeyNames(HKEY key) {
        std::vector<std::string> names;
        char name[256];
        for (DWORD i = 0;; ++i) {
            // The call overwrites size with the name's length, so it has to be set to the whole
            // buffer again for each index.
            DWORD size = sizeof name;
            const LONG error = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
            if (error == ERROR_NO_MORE_ITEMS) break;
            EXPECT_EQ(error, ERROR_SUCCESS);
            if (error != ERROR_SUCCESS) break;
            names.emplace_back(name, size);
        }
        return names;
    }

    // Every call, reading or changing, fails as a registry that cannot be read.
    void ExpectEveryCallRefused() {
        // Starts with nothing in memory, so no call can be answered from an earlier good read.
        Reopen();
        UniqueHKey key;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
                  ERROR_CANTREAD);
        EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "Kept", KEY_READ, key), ERROR_CANTREAD);
        EXPECT_EQ(Query(HKEY_CLASSES_ROOT, nullptr).error, ERROR_CANTREAD);
        EXPECT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "Kept", REG_SZ, "lost", 4), ERROR_CANTREAD);
        EXPECT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, nullptr), ERROR_CANTREAD);
    }

    TempFolder folder_;
    // Built from folder_, so it has to be declared after it.
    std::filesystem::path file_ = folder_.path() / "config" / "registry.ini";
};

TEST_F(Registry, ValuesOfEveryKindSurviveARestart) {
    // Holds what could break a line of text: backslashes, quotes, a line end, a byte above 0x7F
    // and a control character. The file has to encode them in some way for the value to come back
    // whole.
    const std::string tricky = "C:\\Program Files\\\"quoted\"\r\nline two \xE9\x01";
    const BYTE binary[] = {0x00, 0xFF, 0x10, 0x0D, 0x0A};
    const DWORD number = 0x21191;
    const BYTE multi[] = {'a', 0, 'b', 0, 0};
    {
        UniqueHKey key = Create(HKEY_CLASSES_ROOT, "CLSID\\{1234}\\InprocServer32");
        SetString(key.get(), nullptr, "/opt/VXCmd32.OCX");
        SetString(key.get(), "Tricky=\"name\"", tricky);
        SetString(key.get(), "Empty", "");
        ASSERT_EQ(RegSetValueExA(key.get(), "Flags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key.get(), "Bits", 0, REG_BINARY, binary, sizeof binary), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key.get(), "Multi", 0, REG_MULTI_SZ, multi, sizeof multi), ERROR_SUCCESS);
        // No data at all: the value has to come back as present with zero bytes, not as missing.
        ASSERT_EQ(RegSetValueExA(key.get(), "Nothing", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
        // A key without values or subkeys has nothing else to imply it in the file, so it must be
        // recorded in its own right.
        Create(HKEY_LOCAL_MACHINE, "Software\\Empty Key");
    }
    const std::string text = ReadBytes(file_);
    // The unnamed value is written as @ and here comes directly under its key's header. Searching
    // for pieces leaves the order of the other keys open.
    EXPECT_NE(text.find("[HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32]\r\n@=\"/opt/VXCmd32.OCX\"\r\n"), std::string::npos)
        << text;
    // A dword is written as eight hex digits, so 0x21191 gets three zeros in front.
    EXPECT_NE(text.find("\"Flags\"=dword:00021191\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Bits\"=hex:00,ff,10,0d,0a\r\n"), std::string::npos) << text;

    Reopen();
    UniqueHKey key;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "clsid\\{1234}\\inprocserver32", KEY_READ, key), ERROR_SUCCESS);
    struct Expected {
        const char* name;
        DWORD type;
        std::string bytes;
    };
    // A null name and an empty one both mean the unnamed value. The s suffix keeps the NUL inside
    // the string, where a plain C string would end.
    const Expected expected[] = {
        {nullptr, REG_SZ, "/opt/VXCmd32.OCX\0"s},
        {"", REG_SZ, "/opt/VXCmd32.OCX\0"s},
        {"tricky=\"NAME\"", REG_SZ, tricky + '\0'},
        {"Empty", REG_SZ, "\0"s},
        {"FLAGS", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)},
        {"Bits", REG_BINARY, std::string(reinterpret_cast<const char*>(binary), sizeof binary)},
        {"Multi", REG_MULTI_SZ, std::string(reinterpret_cast<const char*>(multi), sizeof multi)},
        {"Nothing", REG_BINARY, ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name ? e.name : "(null)");
        const Read r = Query(key.get(), e.name);
        EXPECT_EQ(r.error, ERROR_SUCCESS);
        EXPECT_EQ(r.type, e.type);
        EXPECT_EQ(r.bytes, e.bytes);
    }
    UniqueHKey empty;
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\empty key", KEY_READ, empty), ERROR_SUCCESS);
}

TEST_F(Registry, QueryFollowsTheClassicSizeProtocol) {
    UniqueHKey key = Create(HKEY_CURRENT_USER, "Software\\Tessarin");
    SetString(key.get(), "Dir", "C:\\Docs");
    DWORD size = 0;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExA(key.get(), "Dir", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(type, REG_SZ);

    char small[4] = {'X', 'X', 'X', 'X'};
    size = sizeof small;
    // Four bytes cannot hold eight: the buffer stays untouched and size reports what is needed, so
    // a caller can allocate and ask again.
    EXPECT_EQ(RegQueryValueExA(key.get(), "Dir", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(std::string(small, 4), "XXXX");

    char exact[8];
    size = sizeof exact;
    EXPECT_EQ(RegQueryValueExA(key.get(), "Dir", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), &size), ERROR_SUCCESS);
    EXPECT_STREQ(exact, "C:\\Docs");

    EXPECT_EQ(RegQueryValueExA(key.get(), "Dir", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Query(key.get(), "Missing").error, ERROR_FILE_NOT_FOUND);
    // The key exists but has no unnamed value, and this call reports that as an error;
    // RegQueryValueA, tested further down, gives an empty string instead.
    EXPECT_EQ(Query(key.get(), nullptr).error, ERROR_FILE_NOT_FOUND);

    // A string set without its NUL, or with bytes after one, reads back as text plus one NUL.
    ASSERT_EQ(RegSetValueExA(key.get(), "NoNul", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key.get(), "Tail", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab\0cd"), 6), ERROR_SUCCESS);
    EXPECT_EQ(Query(key.get(), "NoNul").bytes, "abc\0"s);
    EXPECT_EQ(Query(key.get(), "Tail").bytes, "ab\0"s);
}

TEST_F(Registry, RootsAreSeparateAndNamesIgnoreCaseButKeepTheirSpelling) {
    {
        UniqueHKey key = Create(HKEY_LOCAL_MACHINE, "Software\\Tessarin\\Brimlock\\HelpDirectory");
        SetString(key.get(), nullptr, "C:\\Docs");
    }
    UniqueHKey key;
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "Software\\Tessarin\\Brimlock\\HelpDirectory", KEY_READ, key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Open(HKEY_CURRENT_USER, "Software\\Tessarin\\Brimlock\\HelpDirectory", KEY_READ, key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\tessarin\\BRIMLOCK\\helpdirectory", KEY_READ, key), ERROR_SUCCESS);

    DWORD disposition = 0;
    UniqueHKey again;
    // Creating a key that exists, here in another case, opens it and says so in the disposition.
    // The enumeration below shows that it neither added a second key nor changed the first
    // spelling.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\TESSARIN", 0, nullptr, 0, KEY_READ, nullptr, again.put(),
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    UniqueHKey software;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "software", KEY_READ, software), ERROR_SUCCESS);
    EXPECT_EQ(SubkeyNames(software.get()), std::vector<std::string>{"Tessarin"});
}

TEST_F(Registry, SubkeysEnumerateInNameOrderWithTheClassicBufferRules) {
    UniqueHKey parent = Create(HKEY_CLASSES_ROOT, "Parent");
    // Made out of order. Comparing without case puts Alpha before ALPHA2 because it is the shorter
    // of the two; by byte value ALPHA2 would come first, as L sorts before l.
    for (const char* name : {"beta", "Alpha", "gamma", "ALPHA2"}) Create(parent.get(), name);
    EXPECT_EQ(SubkeyNames(parent.get()), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma"}));

    // Five bytes hold beta and its NUL exactly, while Alpha needs 6 and ALPHA2 needs 7.
    char name[5];
    DWORD size = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(parent.get(), 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    EXPECT_EQ(RegEnumKeyA(parent.get(), 0, name, sizeof name), ERROR_MORE_DATA);  // "Alpha" needs 6
    EXPECT_EQ(RegEnumKeyA(parent.get(), 2, name, sizeof name), ERROR_SUCCESS);
    EXPECT_STREQ(name, "beta");
    EXPECT_EQ(RegEnumKeyA(parent.get(), 4, name, sizeof name), ERROR_NO_MORE_ITEMS);

    SetString(parent.get(), "second", "2");
    SetString(parent.get(), "first", "1");
    SetString(parent.get(), "SECOND", "2b");  // replaces, keeps its place
    char value_name[16];
    DWORD name_size = sizeof value_name;
    DWORD type = 0;
    // Values keep the order in which they were first set, unlike subkeys: second stays at index 0
    // although first sorts before it.
    ASSERT_EQ(RegEnumValueA(parent.get(), 0, value_name, &name_size, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(value_name, "second");
    EXPECT_EQ(Query(parent.get(), "second").bytes, "2b\0"s);
    name_size = sizeof value_name;
    EXPECT_EQ(RegEnumValueA(parent.get(), 2, value_name, &name_size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(Registry, DeleteKeyRefusesKeysWithSubkeysWhileDeleteTreeTakesEverything) {
    Create(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1\\CLSID");
    EXPECT_EQ(RegDeleteKeyA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CLASSES_ROOT, "vxcmd.vxcmdctrl.1\\clsid"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1\\CLSID"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CLASSES_ROOT, ""), ERROR_ACCESS_DENIED);

    {
        UniqueHKey deep = Create(HKEY_CLASSES_ROOT, "Tree\\a\\b\\c");
        SetString(deep.get(), "v", "1");
    }
    UniqueHKey tree;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Tree", KEY_ALL_ACCESS, tree), ERROR_SUCCESS);
    SetString(tree.get(), "own", "x");
    EXPECT_EQ(RegDeleteTreeA(tree.get(), nullptr), ERROR_SUCCESS);  // empties the key, keeps it
    EXPECT_TRUE(SubkeyNames(tree.get()).empty());
    EXPECT_EQ(Query(tree.get(), "own").error, ERROR_FILE_NOT_FOUND);
    Create(tree.get(), "x\\y");
    EXPECT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, "TREE"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, "Tree"), ERROR_FILE_NOT_FOUND);

    // The handle still names the deleted key.
    EXPECT_EQ(Query(tree.get(), "own").error, ERROR_KEY_DELETED);
    Reopen();
    UniqueHKey gone;
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "Tree", KEY_READ, gone), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, HandlesRefuseWhatTheyWereNotOpenedFor) {
    Create(HKEY_CURRENT_USER, "Software\\App");
    UniqueHKey reader;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\App", KEY_READ, reader), ERROR_SUCCESS);
    const BYTE one[] = {'1', 0};
    EXPECT_EQ(RegSetValueExA(reader.get(), "x", 0, REG_SZ, one, 2), ERROR_ACCESS_DENIED);
    // There is no value x yet, so the answer shows that rights are checked before the name is
    // looked up.
    EXPECT_EQ(RegDeleteValueA(reader.get(), "x"), ERROR_ACCESS_DENIED);
    UniqueHKey child;
    // What counts is the right of the parent handle; asking for full access to the child does not
    // help.
    EXPECT_EQ(RegCreateKeyExA(reader.get(), "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, child.put(), nullptr),
              ERROR_ACCESS_DENIED);

    UniqueHKey writer;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\App", KEY_SET_VALUE, writer), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(writer.get(), "x", 0, REG_SZ, one, 2), ERROR_SUCCESS);
    // The right to set does not include the right to query. The reader, opened earlier, sees the
    // new value without being opened again.
    EXPECT_EQ(Query(writer.get(), "x").error, ERROR_ACCESS_DENIED);
    EXPECT_EQ(Query(reader.get(), "x").bytes, "1\0"s);
    EXPECT_EQ(RegDeleteValueA(writer.get(), "X"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(writer.get(), "x"), ERROR_FILE_NOT_FOUND);

    // release gives up ownership, so the wrapper does not close the handle a second time and the
    // test can try the stale one.
    const HKEY closed = writer.release();
    EXPECT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Query(closed, "x").error, ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CLASSES_ROOT), ERROR_SUCCESS);
}

TEST_F(Registry, UnnamedValuesOfSubkeysThroughTheOldCalls) {
    // Makes the missing keys on the way. The length argument is 0 yet the whole text is stored, so
    // the length comes from the NUL: five characters plus the NUL give the 6 expected below.
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1\\CLSID", REG_SZ, "{ABC}", 0), ERROR_SUCCESS);
    char text[16];
    LONG size = sizeof text;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1\\CLSID", text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "{ABC}");
    EXPECT_EQ(size, 6);

    size = sizeof text;  // the key exists but holds no unnamed value
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1", text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "");
    size = 3;
    EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "VXCMD.VXCmdCtrl.1\\CLSID", text, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "Nope", text, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "x", REG_DWORD, "1", 0), ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, SeesChangesAnotherProcessWrote) {
    UniqueHKey key = Create(HKEY_CLASSES_ROOT, "Shared");
    SetString(key.get(), "v", "mine");
    // Replaces the file behind the registry's back. There is no Reopen, so the query has to notice
    // the change, load the new text and find the key again for a handle opened before.
    WriteBytes(file_, "[HKEY_CLASSES_ROOT\\Shared]\r\n\"v\"=\"theirs, and longer\"\r\n");
    EXPECT_EQ(Query(key.get(), "v").bytes, "theirs, and longer\0"s);
}

TEST_F(Registry, DamagedFilesYieldWhatIsLegible) {
    std::filesystem::create_directories(file_.parent_path());
    // Each bad line may spoil just itself: ok, which comes after six of them under Good, must
    // still be read. Among them, 0g is not hex, hex:1 is half a byte, nine digits are too many for
    // a dword and the type in hex(...) does not fit 32 bits.
    std::string bytes =
        "\x01\x02 junk before any section\r\n"
        "\"orphan\"=\"no key\"\r\n"
        "[HKEY_NOWHERE\\Skipped]\r\n\"x\"=\"1\"\r\n"
        "[HKEY_CLASSES_ROOT\\Good]\r\n"
        "@=\"unnamed\"\r\n"
        "\"unterminated=\"x\r\n"
        "\"badhex\"=hex:0g,11\r\n"
        "\"shorthex\"=hex:1\r\n"
        "\"baddword\"=dword:123456789\r\n"
        "\"badescape\"=\"\\x4\"\r\n"
        "\"type\"=hex(ffffffffffff):00\r\n"
        "\"ok\"=dword:0000002a\r\n"
        "[HKEY_CLASSES_ROOT\\Open Bracket\r\n"
        "\"inside\"=\"yes\"\r\n"
        "[]\r\n\"lost\"=\"1\"\r\n"
        "[HKEY_LOCAL_MACHINE\\Last]\n\"nl\"=hex(7):61,00,00";
    // The text so far ends without a line end, so these bytes become part of the last value line.
    // The length is given because they include NULs.
    bytes += std::string("\0\0\xff", 3);
    WriteBytes(file_, bytes);
    Reopen();

    UniqueHKey good;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Good", KEY_READ, good), ERROR_SUCCESS);
    EXPECT_EQ(Query(good.get(), nullptr).bytes, "unnamed\0"s);
    const DWORD answer = 42;
    EXPECT_EQ(Query(good.get(), "ok").bytes, std::string(reinterpret_cast<const char*>(&answer), 4));
    for (const char* broken : {"unterminated", "badhex", "shorthex", "baddword", "badescape", "type"}) {
        EXPECT_EQ(Query(good.get(), broken).error, ERROR_FILE_NOT_FOUND) << broken;
    }
    // A header without its closing bracket still names a key here, whereas the profile calls see
    // no section in such a line.
    UniqueHKey open_bracket;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Open Bracket", KEY_READ, open_bracket), ERROR_SUCCESS);
    EXPECT_EQ(Query(open_bracket.get(), "inside").bytes, "yes\0"s);
    UniqueHKey last;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Last", KEY_READ, last), ERROR_SUCCESS);
    EXPECT_EQ(Query(last.get(), "nl").error, ERROR_FILE_NOT_FOUND);  // trailing junk spoils the line

    // The next change writes a clean file holding what was legible.
    EXPECT_EQ(RegSetValueExA(good.get(), "new", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2), ERROR_ACCESS_DENIED);
    UniqueHKey writable = Create(HKEY_CLASSES_ROOT, "Good");
    SetString(writable.get(), "new", "1");
    Reopen();
    UniqueHKey reread;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Good", KEY_READ, reread), ERROR_SUCCESS);
    EXPECT_EQ(Query(reread.get(), nullptr).bytes, "unnamed\0"s);
    EXPECT_EQ(Query(reread.get(), "new").bytes, "1\0"s);
}

// A registry that cannot be read is not an empty one: a fresh file in its place would lose
// every registration it holds.
TEST_F(Registry, AFileThatExistsButCannotBeReadFailsEveryCallAndStays) {
    for (const UnreadableKind kind : {UnreadableKind::directory, UnreadableKind::linkLoop}) {
        SCOPED_TRACE(kind == UnreadableKind::directory ? "a directory" : "a link to itself");
        std::filesystem::remove_all(file_);
        MakeUnreadable(file_, kind);
        // Neither kind can be read as a file by any user, root included, so these passes need no
        // change of user.
        ExpectEveryCallRefused();
        if (kind == UnreadableKind::directory) EXPECT_TRUE(std::filesystem::is_directory(file_));
        else EXPECT_TRUE(std::filesystem::is_symlink(file_));
    }

    // A file its user has no right to read, in a folder the user may write.
    std::filesystem::remove_all(file_);
    // There is no Reopen after the file was removed, so an earlier failure to read must not stick.
    // The temporary handle lives until the statement ends, long enough for SetString.
    SetString(Create(HKEY_CLASSES_ROOT, "Kept").get(), nullptr, "registered");
    const std::string before = ReadBytes(file_);
    std::filesystem::permissions(file_, std::filesystem::perms::none);
    // With both folders open, the other user could replace the file, so the refusal has to come
    // from the file itself.
    for (const auto& folder : {folder_.path(), file_.parent_path()}) std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::error_code noLockYet;
    // A lock file next to the registry, if there is one, must not be what stops the other user.
    // The error_code overload takes a missing file without throwing.
    std::filesystem::permissions(file_.string() + ".lock", std::filesystem::perms::all, noLockYet);
    const bool ran = AsUnprivilegedUser([&] { ExpectEveryCallRefused(); });
    // The rights have to be back before the bytes can be compared, and the skip waits until that
    // is done.
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadBytes(file_), before);
    if (!ran) GTEST_SKIP() << "no user without the right to read the file";
}

// Every change rewrites the whole file from what the writer read; two processes writing at once
// must each see the other's changes, not write over them.
TEST_F(Registry, TwoProcessesWritingAtOnceLoseNoValue) {
    constexpr int kWriters = 2;
    constexpr int kValuesEach = 60;
    const auto name = [](int writer, int value) { return "w" + std::to_string(writer) + "-" + std::to_string(value); };
    Create(HKEY_CURRENT_USER, "Software\\Shared");
    const std::vector<int> codes = InChildProcesses(kWriters, [&](int writer) {
        // Drops the state taken over from the parent, so each child starts from the file.
        Reopen();
        UniqueHKey key;
        ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\Shared", KEY_SET_VALUE, key), ERROR_SUCCESS);
        // Each call is a whole cycle of read, change and rewrite, 60 per child. The names differ,
        // w0-0 to w1-59, so a missing one would mean that a writer had put an older state over the
        // other's change.
        for (int value = 0; value < kValuesEach; ++value) SetString(key.get(), name(writer, value).c_str(), "v");
    });
    EXPECT_EQ(codes, std::vector<int>(kWriters, 0));

    Reopen();
    UniqueHKey key;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\Shared", KEY_READ, key), ERROR_SUCCESS);
    int missing = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Each failed read adds 1, so one number tells how many of the 120 values were lost.
        for (int value = 0; value < kValuesEach; ++value) missing += Query(key.get(), name(writer, value).c_str()).error != ERROR_SUCCESS;
    }
    EXPECT_EQ(missing, 0);
}

TEST_F(Registry, AChangeThatCannotBeSavedIsReportedAndDropped) {
    UniqueHKey key = Create(HKEY_CLASSES_ROOT, "Keep");
    SetString(key.get(), "v", "old");
    const std::string before = ReadBytes(file_);
    {
        // The limit is the present size, so the old text would still fit, but putting 100
        // characters in place of 3 makes the file 97 bytes too long.
        FileSizeLimit limit(before.size());
        const std::string longer(100, 'n');
        EXPECT_EQ(RegSetValueExA(key.get(), "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(longer.c_str()),
                                 static_cast<DWORD>(longer.size() + 1)),
                  ERROR_CANTWRITE);
    }
    EXPECT_EQ(ReadBytes(file_), before);
    // Same handle, no Reopen: the failed change must be undone in memory too, or later reads would
    // show a value the file lacks.
    EXPECT_EQ(Query(key.get(), "v").bytes, "old\0"s);
}

}  // namespace
