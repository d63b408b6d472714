// The real module, loaded from the build's bin folder as a container loads it, with its four
// exports. The registry file and the Windows directory point into a temporary folder first, so
// that the module's start (its help path) and its registration see only what a test puts there.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "com/classfactory.h"
#include "module_test_files.h"
#include "system/module.h"
#include "system/paths.h"
#include "system/registry.h"

namespace vx::testing {

inline const std::string kModuleFile = std::string(VX_BIN_DIR) + "/VXCmd32.OCX";

// Keeps the module loaded for its life.
class LoadedModule {
public:
    LoadedModule() : handle_(LoadLibraryA(kModuleFile.c_str())) {}
    ~LoadedModule() {
        if (handle_) FreeLibrary(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    HMODULE handle() const { return handle_; }
    template <typename Function>
    Function Export(const char* name) const {
        return reinterpret_cast<Function>(GetProcAddress(handle_, name));
    }

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
        return Export<DllGetClassObjectFn>("DllGetClassObject")(clsid, iid, object);
    }
    HRESULT CanUnloadNow() const { return Export<DllCanUnloadNowFn>("DllCanUnloadNow")(); }
    HRESULT RegisterServer() const { return Export<DllRegisterServerFn>("DllRegisterServer")(); }
    HRESULT UnregisterServer() const { return Export<DllUnregisterServerFn>("DllUnregisterServer")(); }

private:
    HMODULE handle_;
};

// A temporary registry and Windows directory for the fixture's life.
class ModuleSandbox : public ::testing::Test {
protected:
    ModuleSandbox() {
        vx::SetRegistryFile(folder_.path() / "registry.ini");
        vx::SetWindowsDirectory(folder_.path() / "windows");
    }
    ~ModuleSandbox() override {
        vx::SetRegistryFile({});
        vx::SetWindowsDirectory({});
    }

    // Sets the unnamed value of `subkey` under `root`, creating the key.
    static void SetDefaultValue(HKEY root, const std::string& subkey, const std::string& value) {
        vx::UniqueHKey key;
        ASSERT_EQ(RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, key.put(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1)),
                  ERROR_SUCCESS);
    }

    // The unnamed value of HKEY_CLASSES_ROOT\subkey, or nothing when the key does not exist.
    static std::optional<std::string> ClassesValue(const std::string& subkey) {
        vx::UniqueHKey key;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
            return std::nullopt;
        char value[1024] = {};
        DWORD size = sizeof value;
        if (RegQueryValueExA(key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
            ERROR_SUCCESS)
            return std::string();
        return std::string(value);
    }

    TempFolder folder_;
};

}  // namespace vx::testing
