#include "module/class_loader.h"

#include <vector>

#include "system/registry.h"

namespace vxhost {
namespace {

constexpr HRESULT kDllNotFound = static_cast<HRESULT>(0x800401F8);  // CO_E_DLLNOTFOUND
constexpr HRESULT kErrorInDll = static_cast<HRESULT>(0x800401F9);   // CO_E_ERRORINDLL

// A key's unnamed string value under HKEY_CLASSES_ROOT, or empty.
std::string ClassesValue(const std::string& subkey) {
    vx::UniqueHKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return {};
    DWORD size = 0;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return {};
    std::vector<BYTE> data(size + 1);
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return {};
    return reinterpret_cast<const char*>(data.data());
}

}  // namespace

const ModuleLibrary* ClassLoader::Load(const std::filesystem::path& path) {
    auto& held = modules_[path];
    if (!held) held = std::make_unique<ModuleLibrary>(path);
    return held->IsLoaded() ? held.get() : nullptr;
}

HRESULT ClassLoader::Create(const std::string& progId, ComPtr<IUnknown>& object) {
    object.Reset();
    const auto clsid = GuidFromString(ClassesValue(progId + "\\CLSID"));
    if (!clsid) return REGDB_E_CLASSNOTREG;
    const std::string server = ClassesValue("CLSID\\" + GuidToString(*clsid) + "\\InprocServer32");
    if (server.empty()) return REGDB_E_CLASSNOTREG;
    const ModuleLibrary* module = Load(server);
    if (!module) return kDllNotFound;
    const auto getClassObject = module->Export<DllGetClassObjectFn>("DllGetClassObject");
    if (!getClassObject) return kErrorInDll;
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject(*clsid, IID_IClassFactory, factory.PutVoid());
    if (FAILED(hr)) return hr;
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid());
}

}  // namespace vxhost
