// The binary library reader meets damaged files: it refuses them, and never reads outside the
// bytes it was given (the sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "com/unknown.h"
#include "typelib/binary_format.h"
#include "typelib/binary_reader.h"
#include "typelib/binary_writer.h"
#include "typelib/typelib.h"

using namespace vx::typelib;

namespace {

// Reads the library produced by the build, in binary mode so that no byte is translated. If the
// file cannot be opened the result is an empty vector, not an error.
std::vector<std::uint8_t> CompiledLibrary() {
    std::ifstream in(VX_GENERATED_DIR "/VXCmdLib.tlb", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reading and rewriting must give identical bytes, so the model has to keep everything the writer
// puts in a file, including its order.
TEST(TypeLibReader, CompiledLibraryReadsBackWhole) {
    std::vector<std::uint8_t> bytes = CompiledLibrary();
    // Catches a library file that is absent or nearly empty, which CompiledLibrary would not
    // report.
    ASSERT_GT(bytes.size(), 1000u);
    std::optional<Library> lib = ReadBinaryLibrary(bytes);
    ASSERT_TRUE(lib);
    EXPECT_EQ(WriteBinaryLibrary(*lib), bytes);
}

TEST(TypeLibReader, EveryTruncationIsRefused) {
    std::vector<std::uint8_t> bytes = CompiledLibrary();
    // Tries every proper prefix, from no bytes at all up to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(ReadBinaryLibrary(std::span(bytes).first(size))) << "accepted " << size << " bytes";
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(ReadBinaryLibrary(longer)) << "trailing bytes are damage too";
}

// Flipping any single byte either yields a library that the type-information objects describe
// without fault or is refused; it never crashes.
TEST(TypeLibReader, DamagedBytesNeverCrashTheDescriptions) {
    std::vector<std::uint8_t> bytes = CompiledLibrary();
    // Works on a fresh copy each time, so exactly one byte differs from the good file. The step of
    // 3 visits offsets 0, 3, 6 and so on.
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::vector<std::uint8_t> damaged = bytes;
        // XOR with a non-zero value always changes the byte, whatever it held.
        damaged[at] ^= 0xA5;
        ComPtr<ITypeLib> lib;
        // Refusal is an acceptable outcome. Once S_OK is returned, though, every type, variable
        // and function below must be described without an error.
        if (vx::LoadTypeLibFromBytes(damaged, lib.Put()) != S_OK) continue;
        for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
            ComPtr<ITypeInfo> info;
            ASSERT_EQ(lib->GetTypeInfo(i, info.Put()), S_OK);
            TYPEATTR* attr = nullptr;
            ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
            for (UINT v = 0; v < attr->cVars; ++v) {
                VARDESC* desc = nullptr;
                ASSERT_EQ(info->GetVarDesc(v, &desc), S_OK);
                info->ReleaseVarDesc(desc);
            }
            for (UINT f = 0; f < attr->cFuncs; ++f) {
                FUNCDESC* desc = nullptr;
                ASSERT_EQ(info->GetFuncDesc(f, &desc), S_OK);
                info->ReleaseFuncDesc(desc);
            }
            info->ReleaseTypeAttr(attr);
        }
    }
}

// These files are well formed as bytes but contradict themselves in content. The writer records
// the faulty model as it stands, so the refusal has to come from the reader.
TEST(TypeLibReader, InconsistentModelsAreRefused) {
    // Builds a library with a single one-member enumeration, lets the caller alter one thing and
    // returns it as bytes.
    auto withType = [](auto change) {
        Library lib;
        lib.name = "L";
        TypeEntry e;
        e.kind = TKIND_ENUM;
        e.name = "E";
        e.variables.push_back({"A", "", 0, 0x40000000, 0, {VT_I4, {}, 0}, 0});
        lib.types.push_back(e);
        // Runs after the entry has been copied into lib, so a change can reach it as
        // types[0].variables[0]; altering e at this point would have no effect.
        change(lib);
        return WriteBinaryLibrary(lib);
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The model has no imports, which makes even import index 0 in the second case point at
    // nothing.
    const Case cases[] = {
        {"reference to a type the library lacks",
         withType([](Library& l) { l.types[0].variables[0].type = {VT_USERDEFINED, {kThisLibrary, "Missing"}, 0}; })},
        {"reference into an import that is not there",
         withType([](Library& l) { l.types[0].variables[0].type = {VT_USERDEFINED, {0, "OLE_COLOR"}, 0}; })},
        {"enumeration member without a value", withType([](Library& l) { l.types[0].variables[0].value.reset(); })},
        {"unknown type kind", withType([](Library& l) { l.types[0].kind = TKIND_UNION; })},
        {"pointer chain beyond the limit", withType([](Library& l) { l.types[0].variables[0].type.pointers = 9; })},
        {"array type the descriptions cannot express",
         withType([](Library& l) { l.types[0].variables[0].type.vt = VT_SAFEARRAY; })},
        {"unknown system kind", withType([](Library& l) { l.syskind = static_cast<SYSKIND>(7); })},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadBinaryLibrary(c.bytes)) << c.what;
    // The control case: since the unaltered model is accepted, each refusal above is due to its
    // one change.
    EXPECT_TRUE(ReadBinaryLibrary(withType([](Library&) {}))) << "the unchanged model is fine";
}

TEST(TypeLibReader, HeaderFaultsAndHugeCountsAreRefused) {
    using namespace vx::typelib::binary;
    std::vector<std::uint8_t> bytes = CompiledLibrary();
    // Returns a copy with four bytes replaced, lowest byte first: 0x12345678 is stored as 78 56 34
    // 12. at is a byte offset, while the header constants count words, hence the factor 4 in the
    // calls.
    auto withWord = [&](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> changed = bytes;
        for (int i = 0; i < 4; ++i) changed[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return changed;
    };
    std::vector<std::uint8_t> wrongMagic = bytes;
    wrongMagic[0] = 'W';
    EXPECT_FALSE(ReadBinaryLibrary(wrongMagic));
    // Adding 0x10000 leaves the low half of the version word alone and raises the high half by
    // one.
    EXPECT_FALSE(ReadBinaryLibrary(withWord(kHeaderFormatVersion * 4, kFormatVersion + 0x10000))) << "a later format";

    // Counts and lengths that claim four gigabytes.
    EXPECT_FALSE(ReadBinaryLibrary(withWord(kHeaderTypeCount * 4, 0xFFFFFFFF)));
    // The directory follows the header and one four-byte word per type, so 3 types would put it 12
    // bytes past the header. Only the low two bytes of the count are read, enough for up to 65535
    // types.
    std::size_t directory = kHeaderWords * 4 + 4 * (bytes[kHeaderTypeCount * 4] | bytes[kHeaderTypeCount * 4 + 1] << 8);
    // Overwrites the second word of the kNames entry, four bytes into it.
    EXPECT_FALSE(ReadBinaryLibrary(withWord(directory + kNames * kDirectoryEntrySize + 4, 0xFFFFFFFF)));
}

// A path with no file and a file that is no library give the same error code, and the failed load
// must leave the pointer empty.
TEST(TypeLibReader, LoadTypeLibReportsFilesItCannotUse) {
    ComPtr<ITypeLib> lib;
    std::u16string missing = WidenAnsi(VX_GENERATED_DIR "/no-such-library.tlb");
    EXPECT_EQ(LoadTypeLib(missing.c_str(), lib.Put()), TYPE_E_CANTLOADLIBRARY);
    EXPECT_FALSE(lib);
    // This file exists and can be read, but it is the generated C++ header, so the load fails on
    // its content.
    std::u16string notALibrary = WidenAnsi(VX_GENERATED_DIR "/VXCmdLib.h");
    EXPECT_EQ(LoadTypeLib(notALibrary.c_str(), lib.Put()), TYPE_E_CANTLOADLIBRARY);
}

}  // namespace
