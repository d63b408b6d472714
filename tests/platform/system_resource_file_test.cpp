// Resource files (.res) as a module registers them: each entry found by its type and name with
// its bytes, the string-table bundles read as the module's strings, and a malformed file
// registering nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/resources.h"
#include "system/resources_file.h"

namespace {

using Bytes = std::vector<BYTE>;

// Low byte first, so 0x0409 goes out as 09 04; PutU32 keeps the same order by writing the low word
// before the high one.
void PutU16(Bytes& out, WORD value) {
    out.push_back(static_cast<BYTE>(value));
    out.push_back(static_cast<BYTE>(value >> 8));
}
void PutU32(Bytes& out, DWORD value) {
    PutU16(out, static_cast<WORD>(value));
    PutU16(out, static_cast<WORD>(value >> 16));
}
// Zero bytes fill up to the next multiple of four, and an aligned buffer stays as it is: 69 bytes
// become 72, and 72 stay 72.
void Align(Bytes& out) { out.resize((out.size() + 3) & ~std::size_t{3}); }

// A type or name as an entry's header holds it.
Bytes Ordinal(WORD id) { return {0xFF, 0xFF, static_cast<BYTE>(id), static_cast<BYTE>(id >> 8)}; }
// Each UTF-16 unit takes two bytes and a zero unit ends the text, so "X" takes 4 bytes. The
// missing zero unit is what the unterminated-name case below is about.
Bytes Name(std::u16string_view text) {
    Bytes out;
    for (char16_t unit : text) PutU16(out, unit);
    PutU16(out, 0);
    return out;
}

// A .res file written entry by entry as resource compilers lay it out, starting with the
// empty entry that marks the format.
class ResourceFile {
public:
    // Two 4-byte ordinals, 16 bytes of fixed fields and the two 4-byte sizes make this entry 32
    // bytes long. MalformedFilesRegisterNothing counts on that length for its offsets.
    ResourceFile() { Add(Ordinal(0), Ordinal(0), {}, 0, 0); }

    ResourceFile& Add(const Bytes& type, const Bytes& name, const Bytes& data, WORD language = 0x0409,
                      WORD memoryFlags = 0x1030) {
        Bytes header = type;
        // Type and name follow each other without a gap, and only then comes padding, so that the
        // fixed fields start on a multiple of four. An ordinal type with a two-letter name is 4 +
        // 6 = 10 bytes, padded to 12.
        header.insert(header.end(), name.begin(), name.end());
        while ((header.size() + 8) % 4) header.push_back(0);
        PutU32(header, 0);
        PutU16(header, memoryFlags);
        PutU16(header, language);
        PutU32(header, 0);
        PutU32(header, 0);
        // The size stored is that of the data without the padding added at the end: kRcData is
        // recorded as 5 bytes though it takes up 8.
        PutU32(bytes, static_cast<DWORD>(data.size()));
        // The header size counts the two size fields too, which are not part of `header`; with two
        // ordinals that is 24 + 8 = 32.
        PutU32(bytes, static_cast<DWORD>(header.size() + 8));
        bytes.insert(bytes.end(), header.begin(), header.end());
        bytes.insert(bytes.end(), data.begin(), data.end());
        Align(bytes);
        return *this;
    }

    Bytes bytes;
};

// One RT_STRING bundle: the 16 strings, absent ones empty.
Bytes Bundle(const std::vector<std::pair<int, std::u16string>>& strings) {
    std::u16string slots[16];
    // The index is the place within the bundle, 0 to 15, not the string's id; anything else would
    // fall outside the array.
    for (const auto& [index, text] : strings) slots[index] = text;
    Bytes out;
    for (const std::u16string& text : slots) {
        // A length in units stands before each text and no terminator follows, so an absent string
        // is just a zero length and an empty bundle is 32 bytes.
        PutU16(out, static_cast<WORD>(text.size()));
        for (char16_t unit : text) PutU16(out, unit);
    }
    return out;
}

const Bytes kRcData = {'d', 'a', 't', 'a', '!'};  // odd-sized, so the next entry starts after padding

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// In bundle 126 these places are ids (126 - 1) * 16 + 0 = 2000 and 2001.
const Bytes kSettingsBundle = Bundle({{0, u"BL4WIN.INI"}, {1, u"VXCmd Settings"}});

ResourceFile ModuleFile() {
    ResourceFile file;
    // The entries cover each pairing of named and numbered type and name. The names are upper case
    // while the tests look them up in other case.
    file.Add(Name(u"TYPELIB"), Ordinal(1), {'M', 'S', 'F', 'T'})
        .Add(Ordinal(10), Ordinal(1), kRcData)
        .Add(Ordinal(5), Name(u"ABOUT"), {1, 2, 3})
        .Add(Name(u"ODD"), Name(u"X"), {7})
        .Add(Ordinal(6), Ordinal(1), Bundle({{1, u"Tessarin Command Button"}, {15, u"fifteen"}}))
        .Add(Ordinal(6), Ordinal(126), kSettingsBundle)
        .Add(Ordinal(6), Ordinal(4096), Bundle({{15, u"Copyright \u00A9 and \u4E2D"}}));
    return file;
}

// A missing resource gives a text of its own, so absent entries fit in the same table as found
// ones. The length comes from SizeofResource, as the data has no terminator.
std::string BytesOf(HMODULE module, HRSRC resource) {
    if (!resource) return "<none>";
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return std::string(data, SizeofResource(module, resource));
}

// The text is cut by the returned count, so an id without a string, which counts 0, gives "".
std::string LoadText(HINSTANCE module, UINT id) {
    char buffer[128];
    const int count = LoadStringA(module, id, buffer, sizeof buffer);
    return std::string(buffer, static_cast<std::size_t>(count));
}

class ResourceFileRegistration : public ::testing::Test {
protected:
    const HINSTANCE module_ = reinterpret_cast<HINSTANCE>(0x7100000);
    // Members are initialised in the order declared: the handle and the bytes must stand before
    // the registration that uses them.
    const Bytes file_ = ModuleFile().bytes;
    vx::ResourceRegistration registration_ = vx::RegisterResourceFile(module_, file_);
};

TEST_F(ResourceFileRegistration, EveryEntryIsFoundByTypeAndNameWithItsBytes) {
    struct Case {
        const char* what;
        LPCSTR name;
        LPCSTR type;
        std::string bytes;
    };
    const Case cases[] = {
        {"named type", MAKEINTRESOURCEA(1), "TypeLib", "MSFT"},
        {"numbered type and name", MAKEINTRESOURCEA(1), RT_RCDATA, "data!"},
        {"named resource after padding", "about", RT_DIALOG, "\x01\x02\x03"},
        {"named type and name", "x", "odd", "\x07"},
        {"a string bundle", MAKEINTRESOURCEA(126), RT_STRING, AsText(kSettingsBundle)},
        {"absent", MAKEINTRESOURCEA(2), RT_RCDATA, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BytesOf(module_, FindResourceA(module_, c.name, c.type)), c.bytes);
    }
}

TEST_F(ResourceFileRegistration, StringsComeFromTheBundlesAsWindowsLatin1) {
    EXPECT_EQ(LoadText(module_, 1), "Tessarin Command Button");
    EXPECT_EQ(LoadText(module_, 15), "fifteen");
    EXPECT_EQ(LoadText(module_, 2000), "BL4WIN.INI") << "bundle 126 holds 2000 to 2015";
    EXPECT_EQ(LoadText(module_, 2001), "VXCmd Settings");
    // Bundle 4096, place 15, is id 4095 * 16 + 15 = 65535, the highest a 16-bit id can be.
    EXPECT_EQ(LoadText(module_, 65535), "Copyright \xA9 and ?") << "unmappable characters become '?'";
    // 0, 2 and 14 are empty places in bundle 1, 2002 is one in bundle 126, and 16 would be in
    // bundle 2, which the file lacks.
    for (UINT absent : {0u, 2u, 14u, 16u, 2002u}) EXPECT_EQ(LoadText(module_, absent), "") << absent;
}

TEST_F(ResourceFileRegistration, GoesAwayWithTheRegistration) {
    // Assigning an empty registration ends the one held before, without waiting for the fixture to
    // be destroyed.
    registration_ = vx::ResourceRegistration();
    EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(1), RT_RCDATA), nullptr);
    EXPECT_EQ(LoadText(module_, 1), "");
}

TEST(ResourceFile, EntriesKeepTheirLanguageAndMemoryFlags) {
    ResourceFile file;
    file.Add(Ordinal(16), Ordinal(1), {1, 2}, 0x0407, 0x0000).Add(Name(u"TYPELIB"), Name(u"Lib"), {}, 0x0409, 0x1030);
    const auto entries = vx::ReadResourceFile(file.bytes);
    ASSERT_TRUE(entries);
    // Three entries were written, but the leading empty one is not reported.
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].type, vx::ResourceId{WORD{16}});
    EXPECT_EQ((*entries)[0].language, 0x0407);
    EXPECT_EQ((*entries)[0].memoryFlags, 0x0000);
    EXPECT_EQ((*entries)[0].bytes.size(), 2u);
    EXPECT_EQ((*entries)[1].type, vx::ResourceId{std::u16string(u"TYPELIB")});
    EXPECT_EQ((*entries)[1].name, vx::ResourceId{std::u16string(u"Lib")}) << "names keep their case in the file";
    EXPECT_EQ((*entries)[1].memoryFlags, 0x1030);
    EXPECT_TRUE((*entries)[1].bytes.empty());
}

TEST(ResourceFile, MalformedFilesRegisterNothing) {
    // The layout the edits below rely on: the leading entry fills bytes 0 to 31, the data size is
    // at 32, the header size at 36, the data at 64, and padding ends the file at 72.
    const Bytes good = ResourceFile().Add(Ordinal(10), Ordinal(1), kRcData).bytes;
    const auto withDataSize = [&](DWORD size) {
        Bytes bytes = good;
        bytes[32] = static_cast<BYTE>(size);
        bytes[33] = static_cast<BYTE>(size >> 8);
        return bytes;
    };
    const auto withHeaderSize = [&](DWORD size) {
        Bytes bytes = good;
        bytes[36] = static_cast<BYTE>(size);
        return bytes;
    };
    const auto withRawTail = [&](const Bytes& tail) {
        Bytes bytes = good;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const auto withBundle = [](const Bytes& name, const Bytes& bundle) {
        return ResourceFile().Add(Ordinal(10), Ordinal(1), kRcData).Add(Ordinal(6), name, bundle).bytes;
    };
    // A header size of 16 leaves 8 bytes after the two sizes, and four 'A' units fill them
    // exactly, so the type name reaches the header's end with no zero unit.
    Bytes unterminatedName = ResourceFile().bytes;
    PutU32(unterminatedName, 0);
    PutU32(unterminatedName, 16);
    for (int i = 0; i < 4; ++i) PutU16(unterminatedName, 'A');

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Sizes are chosen against the 72-byte file: data of 10 bytes from 64 would end at 74, whereas
    // 8 would still fit within the padding. A header of 12 has room for the type alone. The bundle
    // cases keep the valid RT_RCDATA entry in front, so they show that one bad bundle rejects the
    // whole file.
    const Case cases[] = {
        {"empty", {}},
        {"no leading empty entry", Bytes(good.begin() + 32, good.end())},
        {"the leading entry cut short", Bytes(good.begin(), good.begin() + 20)},
        {"data past the end", withDataSize(6 + 4)},
        {"a huge data size", withDataSize(0xFFFF)},
        {"header past the end", withHeaderSize(200)},
        {"a header too short for its fields", withHeaderSize(12)},
        {"a name that does not end in its header", unterminatedName},
        {"stray bytes after the last entry", withRawTail({1, 2, 3, 4})},
        {"a string bundle cut short", withBundle(Ordinal(1), {5, 0, 'a', 0})},
        {"a string bundle without a number", withBundle(Name(u"S"), Bundle({}))},
        {"string bundle 0", withBundle(Ordinal(0), Bundle({}))},
    };
    const auto module = reinterpret_cast<HINSTANCE>(0x7200000);
    {
        // This registration ends with its block; otherwise the lookups below would find its entry
        // under the same handle.
        const vx::ResourceRegistration registration = vx::RegisterResourceFile(module, good);
        ASSERT_NE(FindResourceA(module, MAKEINTRESOURCEA(1), RT_RCDATA), nullptr) << "the file all cases spoil";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vx::ResourceRegistration registration = vx::RegisterResourceFile(module, c.bytes);
        EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(1), RT_RCDATA), nullptr);
    }
}

}  // namespace
