// Libraries as vxtlbc writes them list member by member exactly as the system's own routines
// list the same files. Each tests/data/typelib/NAME.listing.txt is what the system's type
// library routines list for the file vxtlbc writes from NAME.odl beside it (LoadTypeLibEx
// without registration, then ITypeLib and ITypeInfo), in the form typelib_listing.h describes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "com/unknown.h"
#include "support/temp_folder.h"
#include "typelib/typelib.h"
#include "typelib_listing.h"

namespace {

class TypeLibListing : public ::testing::Test {
protected:
    // The library vxtlbc writes from `source` for `syskind`, loaded.
    ComPtr<ITypeLib> Compile(const std::string& source, const std::string& syskind) {
        std::string tlb = folder_.File("out.tlb");
        std::string command = std::string(VX_BIN_DIR "/vxtlbc ") + source + " --tlb " + tlb + " --syskind " + syskind;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        ComPtr<ITypeLib> lib;
        std::u16string path = WidenAnsi(tlb);
        EXPECT_EQ(LoadTypeLib(path.c_str(), lib.Put()), S_OK) << source;
        return lib;
    }

    static std::string SystemListing(const std::string& name) {
        return vx::testing::ReadBytes(VX_TEST_DATA "/typelib/" + name + ".listing.txt");
    }

    vx::testing::TempFolder folder_;
};

TEST_F(TypeLibListing, ControlLibraryListsAsTheSystemListsIt) {
    ComPtr<ITypeLib> lib;
    std::u16string path = WidenAnsi(VX_GENERATED_DIR "/VXCmdLib.tlb");
    ASSERT_EQ(LoadTypeLib(path.c_str(), lib.Put()), S_OK);
    EXPECT_EQ(typelib_test::ListLibrary(lib.Get()), SystemListing("VXCmdLib"));
}

// Aliases, stored and inline constants, help contexts without doc strings, every automation
// type, pointers to pointers, and implemented-type flags.
TEST_F(TypeLibListing, EveryKindOfPartListsAsTheSystemListsIt) {
    ComPtr<ITypeLib> lib = Compile(VX_TEST_DATA "/typelib/Features.odl", "win32");
    ASSERT_TRUE(lib);
    EXPECT_EQ(typelib_test::ListLibrary(lib.Get()), SystemListing("Features"));
}

// The 64-bit library describes the same members; only the system kind and the pointer-sized
// layout differ.
TEST_F(TypeLibListing, SixtyFourBitLibraryListsTheSameMembers) {
    ComPtr<ITypeLib> lib = Compile(VX_SOURCE_DIR "/automation/VXCmdLib.odl", "win64");
    ASSERT_TRUE(lib);
    std::string expected = SystemListing("VXCmdLib");
    const std::string win32 = " syskind=1 ";
    ASSERT_NE(expected.find(win32), std::string::npos);
    expected.replace(expected.find(win32), win32.size(), " syskind=3 ");
    EXPECT_EQ(typelib_test::ListLibrary(lib.Get()), expected);

    ComPtr<ITypeInfo> cursor;
    ASSERT_EQ(lib->GetTypeInfo(0, cursor.Put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(cursor->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->cbSizeVft, 3 * 8) << "IUnknown's three methods";
    EXPECT_EQ(attr->cbSizeInstance, 8u);
    EXPECT_EQ(attr->cbAlignment, 8);
    cursor->ReleaseTypeAttr(attr);
}

}  // namespace
