// The fake module's exports: its class factory, and registration under the control's ProgID,
// so a container finds the fake exactly as it finds the real module.
#include <cstddef>
#include <string>

#include "FakeCtlLib.h"
#include "com/classfactory.h"
#include "fake_control.h"
#include "system/module.h"
#include "system/registry.h"
#include "typelib/typelib.h"

// The type library is linked in as bytes, so creating the control needs no library file and no
// registered library.
extern const unsigned char fake_typelib_FakeCtlLib[];
extern const std::size_t fake_typelib_FakeCtlLib_size;

namespace fake {
namespace {

constexpr const char* kProgId = "VXCMD.VXCmdCtrl.1";

// Tests make creation fail by setting this key, as a control whose start-up fails would.
constexpr const char* kFailKey = "Software\\FakeCtl\\FailCreate";

// Only the key's existence counts; no value is read. Each creation checks again, so a test can
// turn the failure on and off between two of them.
bool CreationShouldFail() {
    vx::UniqueHKey key;
    return RegOpenKeyExA(HKEY_CURRENT_USER, kFailKey, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

class Factory final : public vx::ComObject<Factory, IClassFactory> {
public:
    // Clears the output before the other checks, so a failed call leaves null there. Each control
    // gets its own load of the type library.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        if (CreationShouldFail()) return E_OUTOFMEMORY;
        ComPtr<ITypeLib> library;
        const HRESULT hr = vx::LoadTypeLibFromBytes(
            std::span<const std::uint8_t>(fake_typelib_FakeCtlLib, fake_typelib_FakeCtlLib_size), library.Put());
        if (FAILED(hr)) return hr;
        auto control = vx::MakeCom<FakeControl>(std::move(library));
        // The query adds the caller's reference, and the local one goes on return. If the
        // interface is not supported, that was the last reference and the control is destroyed.
        return control->QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// Creates or opens the key and writes its default value, which is what the null name means. The
// size includes the terminator, as REG_SZ requires.
bool SetValue(const std::string& subkey, const std::string& value) {
    vx::UniqueHKey key;
    return RegCreateKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                           key.put(), nullptr) == ERROR_SUCCESS &&
           RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

std::string ClassKey() { return "CLSID\\" + GuidToString(FakeCtlLib::CLSID_FakeBtn); }

}  // namespace
}  // namespace fake

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (clsid != FakeCtlLib::CLSID_FakeBtn) return CLASS_E_CLASSNOTAVAILABLE;
    return vx::MakeCom<fake::Factory>()->QueryInterface(iid, out);
}

// COM is told to keep the module loaded, so neither the factory's locks nor live objects are
// counted.
STDAPI DllCanUnloadNow() { return S_FALSE; }

// Looks the module up by the address of its own code, so the path registered is this library's and
// not the running program's. The writes stop at the first failure, and keys already written
// remain.
STDAPI DllRegisterServer() {
    const std::string path = vx::ModulePath(vx::ModuleFromAddress(reinterpret_cast<const void*>(&DllRegisterServer))).string();
    const bool ok = fake::SetValue(fake::kProgId, "Fake control") &&
                    fake::SetValue(std::string(fake::kProgId) + "\\CLSID", GuidToString(FakeCtlLib::CLSID_FakeBtn)) &&
                    fake::SetValue(fake::ClassKey() + "\\InprocServer32", path);
    return ok ? S_OK : SELFREG_E_CLASS;
}

// Deletes each key with its subkeys. The class key is tried only after the ProgID has gone, so
// unregistering twice reports SELFREG_E_CLASS.
STDAPI DllUnregisterServer() {
    const bool ok = RegDeleteTreeA(HKEY_CLASSES_ROOT, fake::kProgId) == ERROR_SUCCESS &&
                    RegDeleteTreeA(HKEY_CLASSES_ROOT, fake::ClassKey().c_str()) == ERROR_SUCCESS;
    return ok ? S_OK : SELFREG_E_CLASS;
}
