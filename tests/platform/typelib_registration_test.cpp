// Registering a type library, finding it again by identifier, version and locale, and removing
// it without leaving anything behind; the registry lives in a temporary file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "VXCmdLib.h"
#include "com/unknown.h"
#include "system/registry.h"
#include "system_test_files.h"
#include "typelib/binary_writer.h"
#include "typelib/standard_types.h"
#include "typelib/typelib.h"

namespace {

// The same string serves to load the library and as the expected win32 value, so a change to the
// path keeps both sides of that comparison in step.
const std::string kLibraryPath = VX_GENERATED_DIR "/VXCmdLib.tlb";

// A null name reads the key's default value. A missing key, a missing value and data that does not
// fit the 512-byte buffer come back alike as nullopt, so comparing the result with a string fails
// in those cases.
std::optional<std::string> Value(const std::string& subkey, const char* name = nullptr) {
    vx::UniqueHKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    char buffer[512];
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The reported size counts the terminating null, so one is taken off: "4.1" arrives as 4 bytes
    // and yields 3 characters. The test for zero keeps the unsigned size from wrapping round.
    return std::string(buffer, size ? size - 1 : 0);
}

bool KeyExists(const std::string& subkey) {
    vx::UniqueHKey key;
    return RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

// Each test gets its own folder and a freshly loaded library. TearDown runs before the members are
// destroyed, so the registry stops using the file before folder_ goes away.
class TypeLibRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        // The redirection has to come before a test's first registry call, or that call would not
        // reach the temporary file.
        vx::SetRegistryFile(folder_.path() / "registry.ini");
        std::u16string path = WidenAnsi(kLibraryPath);
        ASSERT_EQ(LoadTypeLib(path.c_str(), lib_.Put()), S_OK);
    }
    void TearDown() override { vx::SetRegistryFile({}); }

    HRESULT Register() {
        std::u16string path = WidenAnsi(kLibraryPath);
        // The strings are named locals because data() must give writable buffers that last until
        // RegisterTypeLib returns.
        std::u16string help = u"C:\\Docs\\Help";
        return RegisterTypeLib(lib_.Get(), path.data(), help.data());
    }

    vx::testing::TempFolder folder_;
    ComPtr<ITypeLib> lib_;
    const std::string libKey_ = "TypeLib\\" + GuidToString(VXCmdLib::LIBID_VXCmdLib);
    const std::string controlKey_ = "Interface\\" + GuidToString(VXCmdLib::DIID__DVXCmd);
    const std::string eventsKey_ = "Interface\\" + GuidToString(VXCmdLib::DIID__DVXCmdEvents);
};

TEST_F(TypeLibRegistration, WritesTheLibraryAndItsDispatchInterfaces) {
    ASSERT_EQ(Register(), S_OK);
    EXPECT_EQ(Value(libKey_ + "\\4.1"), "Tessarin Command Button Control");
    // The locale key is hexadecimal without leading zeros, so 0x0409 becomes "409".
    EXPECT_EQ(Value(libKey_ + "\\4.1\\409\\win32"), kLibraryPath);
    // The flags are stored as decimal text, which is what to_string produces.
    EXPECT_EQ(Value(libKey_ + "\\4.1\\FLAGS"), std::to_string(LIBFLAG_FCONTROL));
    EXPECT_EQ(Value(libKey_ + "\\4.1\\HELPDIR"), "C:\\Docs\\Help");
    for (const auto& [key, name] : {std::pair{controlKey_, "_DVXCmd"}, std::pair{eventsKey_, "_DVXCmdEvents"}}) {
        EXPECT_EQ(Value(key), name);
        EXPECT_EQ(Value(key + "\\TypeLib"), GuidToString(VXCmdLib::LIBID_VXCmdLib));
        EXPECT_EQ(Value(key + "\\TypeLib", "Version"), "4.1");
    }
    // Only dispatch interfaces are registered; the cursor interface belongs to data sources.
    EXPECT_FALSE(KeyExists("Interface\\" + GuidToString(VXCmdLib::IID_ICursor)));
}

TEST_F(TypeLibRegistration, LoadRegTypeLibFindsTheNearestMinorVersion) {
    ASSERT_EQ(Register(), S_OK);
    // The major version must match exactly and the registered minor version must be at least the
    // one asked for: 4.1 answers 4.0 but not 4.2 or 3.1.
    struct Case {
        WORD major, minor;
        LCID lcid;
        HRESULT hr;
    };
    const Case cases[] = {
        {4, 1, 0x0409, S_OK},
        {4, 0, 0x0409, S_OK},  // 4.1 serves a request for 4.0
        {4, 2, 0x0409, TYPE_E_LIBNOTREGISTERED},
        {3, 1, 0x0409, TYPE_E_LIBNOTREGISTERED},
        {4, 1, 0x0407, TYPE_E_LIBNOTREGISTERED},  // no German library and none for locale 0
    };
    for (const Case& c : cases) {
        ComPtr<ITypeLib> found;
        EXPECT_EQ(LoadRegTypeLib(VXCmdLib::LIBID_VXCmdLib, c.major, c.minor, c.lcid, found.Put()), c.hr)
            << c.major << "." << c.minor << " lcid " << c.lcid;
        // The failing cases end here, since they have no library to ask for its name.
        if (c.hr != S_OK) continue;
        BStr name;
        ASSERT_EQ(found->GetDocumentation(-1, name.Put(), nullptr, nullptr, nullptr), S_OK);
        EXPECT_EQ(name.Ansi(), "VXCmdLib");
    }
}

TEST_F(TypeLibRegistration, LocaleFallsBackToLocaleZero) {
    // The standard library is written for locale 0.
    std::vector<std::uint8_t> bytes = vx::typelib::WriteBinaryLibrary(*vx::typelib::StandardOleTypes());
    std::string file = folder_.File("stdole.tlb");
    vx::testing::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ComPtr<ITypeLib> stdole;
    std::u16string path = WidenAnsi(file);
    ASSERT_EQ(LoadTypeLib(path.c_str(), stdole.Put()), S_OK);
    // The null help directory shows that the argument may be left out.
    ASSERT_EQ(RegisterTypeLib(stdole.Get(), path.data(), nullptr), S_OK);

    ComPtr<ITypeLib> found;
    // The request names 0x0409 while the library is registered under locale 0, so success here
    // depends on the fallback.
    ASSERT_EQ(LoadRegTypeLib(vx::typelib::LIBID_stdole, 2, 0, 0x0409, found.Put()), S_OK);
    BStr name;
    found->GetDocumentation(-1, name.Put(), nullptr, nullptr, nullptr);
    EXPECT_EQ(name.Ansi(), "stdole");
}

TEST_F(TypeLibRegistration, UnregisteringLeavesNothingBehind) {
    ASSERT_EQ(Register(), S_OK);
    ASSERT_EQ(UnRegisterTypeLib(VXCmdLib::LIBID_VXCmdLib, 4, 1, 0x0409, SYS_WIN32), S_OK);
    // The check is on the library's own key, not just its 4.1 subkey: removing the last version
    // has to take the parent along.
    EXPECT_FALSE(KeyExists(libKey_));
    EXPECT_FALSE(KeyExists(controlKey_));
    EXPECT_FALSE(KeyExists(eventsKey_));
    ComPtr<ITypeLib> found;
    EXPECT_EQ(LoadRegTypeLib(VXCmdLib::LIBID_VXCmdLib, 4, 1, 0x0409, found.Put()), TYPE_E_LIBNOTREGISTERED);
    // A second removal reports a different code from a failed lookup: TYPE_E_REGISTRYACCESS rather
    // than TYPE_E_LIBNOTREGISTERED.
    EXPECT_EQ(UnRegisterTypeLib(VXCmdLib::LIBID_VXCmdLib, 4, 1, 0x0409, SYS_WIN32), TYPE_E_REGISTRYACCESS);
}

TEST_F(TypeLibRegistration, UnregisteringOneVersionKeepsTheOther) {
    ASSERT_EQ(Register(), S_OK);
    // A second version of the same library, registered by hand beside it.
    vx::UniqueHKey key;
    // One call creates the whole chain 4.0, 0 and win32. No path value is written, because the
    // test asks just whether the keys survive.
    ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, (libKey_ + "\\4.0\\0\\win32").c_str(), key.put()), ERROR_SUCCESS);
    ASSERT_EQ(UnRegisterTypeLib(VXCmdLib::LIBID_VXCmdLib, 4, 1, 0x0409, SYS_WIN32), S_OK);
    EXPECT_FALSE(KeyExists(libKey_ + "\\4.1"));
    EXPECT_TRUE(KeyExists(libKey_ + "\\4.0\\0\\win32"));
}

}  // namespace
