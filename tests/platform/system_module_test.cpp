// Loading modules and finding their paths, exports and handles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "system/module.h"
#include "system/resources.h"

namespace {

// Loads real shared libraries and checks that handles, file names and exports agree with one
// another. The platform library is looked up by load, by address and by name, the C maths library
// supplies the export checks, and the running program covers the null handle.
const std::string kPlatformLibrary = std::string(VX_BIN_DIR) + "/libvxplatform.so";

// The returned count sets the length, so a failed call, which returns 0, gives an empty string.
std::string FileNameOf(HMODULE module) {
    char path[4096];
    const DWORD count = GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, count);
}

TEST(Module, LoadLibraryGivesTheInstanceTheModuleSeesInside) {
    const HMODULE loaded = LoadLibraryA(kPlatformLibrary.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, vx::ModuleFromAddress(reinterpret_cast<const void*>(&LoadStringA)));
    EXPECT_EQ(loaded, GetModuleHandleA("LIBVXPLATFORM.SO"));
    EXPECT_EQ(loaded, GetModuleHandleA("C:\\anywhere\\libvxplatform.so"));
    EXPECT_EQ(FileNameOf(loaded), std::filesystem::weakly_canonical(kPlatformLibrary).string());

    const std::string backslashed = std::string(VX_BIN_DIR) + "\\libvxplatform.so";
    // The second load of the same module, with a backslash taken as a separator. Two loads allow
    // exactly two successful frees; the handle lookups above add none.
    EXPECT_EQ(LoadLibraryA(backslashed.c_str()), loaded);
    EXPECT_EQ(FreeLibrary(loaded), TRUE);
    EXPECT_EQ(FreeLibrary(loaded), TRUE);
    EXPECT_EQ(FreeLibrary(loaded), FALSE) << "each load is freed once";

    EXPECT_EQ(LoadLibraryA("/no/such/module.ocx"), nullptr);
    EXPECT_EQ(GetModuleHandleA("no-such-module.so"), nullptr);
}

TEST(Module, GetProcAddressFindsOnlyTheModulesOwnExports) {
    const HMODULE libm = LoadLibraryA("libm.so.6");
    ASSERT_NE(libm, nullptr);
    const FARPROC cosine = GetProcAddress(libm, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(reinterpret_cast<double (*)(double)>(cosine)(0.0), 1.0);
    EXPECT_EQ(GetProcAddress(libm, "printf"), nullptr) << "exported by a dependency, not by the module";
    EXPECT_EQ(GetProcAddress(libm, "no_such_symbol"), nullptr);
    EXPECT_EQ(GetProcAddress(libm, MAKEINTRESOURCEA(1)), nullptr) << "no ordinals";
    // Loaded by its bare name, the library still reports a full path.
    EXPECT_TRUE(std::filesystem::path(FileNameOf(libm)).is_absolute());
    EXPECT_EQ(FreeLibrary(libm), TRUE);
}

TEST(Module, FileNameOfTheProgramAndTruncation) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(FileNameOf(nullptr), program);
    EXPECT_EQ(FileNameOf(GetModuleHandleA(nullptr)), program);

    // Filled without a terminator, so the string built from it below is right only if the call
    // writes one: four characters and a NUL in five bytes.
    char small[5] = {'X', 'X', 'X', 'X', 'X'};
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u) << "a cut path returns the size";
    EXPECT_EQ(std::string(small), program.substr(0, 4));
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1000), small, sizeof small), 0u);
}

}  // namespace
