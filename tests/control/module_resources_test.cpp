// The resources the real module registers when it is loaded: its string table, its type
// library (TYPELIB 1), its version resource (RT_VERSION 1), its dialogs and pictures, read
// back through the platform's resource calls on the module's handle, as the platform and
// installers read them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "VXCmdLib.h"
#include "com/unknown.h"
#include "module_loaded.h"
#include "system/resources.h"
#include "typelib/typelib.h"

namespace {

using vx::testing::LoadedModule;

std::span<const BYTE> Resource(HMODULE module, LPCSTR type, WORD id) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!found) return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

std::string LoadText(HMODULE module, UINT id, int size = 512) {
    std::string buffer(static_cast<std::size_t>(size), '\0');
    int count = LoadStringA(module, id, buffer.data(), size);
    return buffer.substr(0, static_cast<std::size_t>(count));
}

class ModuleResources : public ::testing::Test {
protected:
    LoadedModule module_;
};

TEST_F(ModuleResources, StringsLoadByTheirNumbers) {
    ASSERT_NE(module_.handle(), nullptr);
    const std::map<UINT, std::string> samples = {
        {1, "Tessarin Command Button"},
        {2, "Tessarin Command Property Page"},
        {101, "General"},
        {200, "&Properties..."},
        {1000, "Picture format not supported."},
        {1013, "ChiselText must be 0 - None, 1 - Inset, or 2 - Raised"},
        {2000, "BL4WIN.INI"},
        {2001, "VXCmd Settings"},
        {2028, "MS Sans Serif"},
        {2033, "Font Strikethru"},
        {2036, "The BorderStyle property must be 0 - None, 1 - Rounded,  or 2 - Square"},
        {2046, "Unknown error."},
        {2049, "1 - Rounded Corners"},
        {2051, "Appearance must be either 0 - Flat, or 1 - 3D"},
    };
    for (const auto& [id, text] : samples) EXPECT_EQ(LoadText(module_.handle(), id), text) << id;
    // Numbers the table leaves out load nothing.
    for (UINT id : {2003u, 2009u, 2021u, 2022u, 2043u}) EXPECT_EQ(LoadText(module_.handle(), id), "") << id;
}

TEST_F(ModuleResources, StoreNamesFitTheStoresFields) {
    // The store keeps the file name in 13 characters, the section in 20 and each key in 50 with
    // their NULs: a longer text would be cut without a word.
    EXPECT_EQ(LoadText(module_.handle(), 2000, 13), "BL4WIN.INI");
    EXPECT_EQ(LoadText(module_.handle(), 2001, 20), "VXCmd Settings");
    for (UINT id : {2002u, 2004u, 2005u, 2006u, 2007u, 2008u, 2010u, 2011u, 2012u, 2013u, 2014u, 2015u, 2016u, 2017u,
                    2018u, 2019u, 2020u, 2023u, 2026u, 2027u, 2029u, 2030u, 2031u, 2032u, 2033u, 2034u, 2035u}) {
        const std::string full = LoadText(module_.handle(), id);
        EXPECT_FALSE(full.empty()) << id;
        EXPECT_EQ(LoadText(module_.handle(), id, 50), full) << id;
    }
}

// FNV-1a, 64 bits: pins bytes without repeating them here.
std::uint64_t Digest(std::span<const BYTE> bytes) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (BYTE b : bytes) hash = (hash ^ b) * 0x100000001B3u;
    return hash;
}

// Every string of the table as "id<TAB>text<LF>", in order.
std::string AllStrings(HMODULE module) {
    std::string all;
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        const std::string text = LoadText(module, id);
        if (!text.empty()) all += std::to_string(id) + "\t" + text + "\n";
    }
    return all;
}

TEST_F(ModuleResources, DialogsPicturesVersionAndStringsKeepTheirBytes) {
    // The sizes and digests of the bytes these resources had when C++ code built them, before
    // the resource script took over; changing a dialog, a picture or a text changes them here.
    struct Case {
        const char* what;
        LPCSTR type;
        WORD id;
        std::size_t size;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"About box", RT_DIALOG, 100, 1560, 0x9F4E8A78ECBD5780u},
        {"General page", RT_DIALOG, 101, 1730, 0x73F580383C23D89Du},
        {"control icon image", RT_ICON, 1, 744, 0x3168FF1B504F8B82u},
        {"maker icon image", RT_ICON, 2, 744, 0x24CA9873E320547Fu},
        {"control icon", RT_GROUP_ICON, 10, 20, 0x8D2AFE7CBD621707u},
        {"maker icon", RT_GROUP_ICON, 202, 20, 0x8D20CC7CBD596D8Cu},
        {"toolbox bitmap", RT_BITMAP, 1, 232, 0xFFA2E76664EFAC2Fu},
        {"version", RT_VERSION, 1, 800, 0x828A5F56ACA4018Du},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::span<const BYTE> bytes = Resource(module_.handle(), c.type, c.id);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(Digest(bytes), c.digest);
    }
    const std::string strings = AllStrings(module_.handle());
    EXPECT_EQ(strings.size(), 2005u);
    EXPECT_EQ(Digest({reinterpret_cast<const BYTE*>(strings.data()), strings.size()}), 0xCAD7F6FAFB8C8B6Cu);
}

TEST_F(ModuleResources, TheTypeLibraryIsResourceOne) {
    std::span<const BYTE> bytes = Resource(module_.handle(), "TYPELIB", 1);
    ASSERT_FALSE(bytes.empty());
    ComPtr<ITypeLib> library;
    ASSERT_EQ(vx::LoadTypeLibFromBytes(bytes, library.Put()), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, VXCmdLib::LIBID_VXCmdLib);
    EXPECT_EQ(attributes->wMajorVerNum, 4);
    EXPECT_EQ(attributes->wMinorVerNum, 1);
    library->ReleaseTLibAttr(attributes);
}

// One block of a version resource: its key, its value bytes and its children.
struct VersionBlock {
    std::u16string key;
    WORD type = 0;
    std::span<const BYTE> value;
    std::map<std::u16string, VersionBlock> children;
};

WORD WordAt(std::span<const BYTE> bytes, std::size_t at) { return static_cast<WORD>(bytes[at] | bytes[at + 1] << 8); }
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// Reads the block at the start of `bytes`; nothing when a length points outside its parent.
std::optional<VersionBlock> ReadBlock(std::span<const BYTE> bytes) {
    if (bytes.size() < 6) return std::nullopt;
    const std::size_t length = WordAt(bytes, 0);
    if (length < 6 || length > bytes.size()) return std::nullopt;
    bytes = bytes.first(length);
    VersionBlock block;
    const std::size_t valueLength = WordAt(bytes, 2);
    block.type = WordAt(bytes, 4);
    std::size_t at = 6;
    for (; at + 1 < length && WordAt(bytes, at) != 0; at += 2) block.key += static_cast<char16_t>(WordAt(bytes, at));
    at = Aligned(at + 2);
    const std::size_t valueBytes = block.type == 1 ? valueLength * 2 : valueLength;
    if (at + valueBytes > length) return std::nullopt;
    block.value = bytes.subspan(at, valueBytes);
    for (at = Aligned(at + valueBytes); at < length; at = Aligned(at + WordAt(bytes, at))) {
        std::optional<VersionBlock> child = ReadBlock(bytes.subspan(at));
        if (!child) return std::nullopt;
        block.children[child->key] = *child;
    }
    return block;
}

std::u16string Text(const VersionBlock& block) {
    std::u16string text;
    for (std::size_t at = 0; at + 1 < block.value.size() && WordAt(block.value, at) != 0; at += 2)
        text += static_cast<char16_t>(WordAt(block.value, at));
    return text;
}

TEST_F(ModuleResources, TheVersionResourceSaysWhatTheModuleIs) {
    std::optional<VersionBlock> root = ReadBlock(Resource(module_.handle(), RT_VERSION, 1));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->key, u"VS_VERSION_INFO");
    ASSERT_EQ(root->value.size(), 52u);
    DWORD fixed[13];
    std::memcpy(fixed, root->value.data(), sizeof fixed);
    EXPECT_EQ(fixed[0], 0xFEEF04BDu);
    EXPECT_EQ(fixed[2], 0x00040001u) << "file version 4.1";

    const VersionBlock& strings = root->children[u"StringFileInfo"].children[u"040904E4"];
    EXPECT_EQ(Text(strings.children.at(u"FileDescription")), u"Tessarin Command Button OLE Control");
    EXPECT_EQ(Text(strings.children.at(u"InternalName")), u"VXCMD");
    EXPECT_EQ(Text(strings.children.at(u"OriginalFilename")), u"VXCmd32.OCX");
    EXPECT_EQ(strings.children.count(u"OLESelfRegister"), 1u);

    const VersionBlock& translation = root->children[u"VarFileInfo"].children[u"Translation"];
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(WordAt(translation.value, 0), 0x0409) << "US English";
    EXPECT_EQ(WordAt(translation.value, 2), 1252) << "Windows Latin-1";
}

}  // namespace
