/*
 * Turns a ProgID into an object through two registry reads, a cached module and its class factory.
 * Load keeps the module in modules_, so the code behind a created object stays mapped after Create
 * returns.
 */
#include "module/class_loader.h"

#include "world/registry_value.h"

namespace vxhost {
namespace {

constexpr HRESULT kDllNotFound = static_cast<HRESULT>(0x800401F8);  // CO_E_DLLNOTFOUND
constexpr HRESULT kErrorInDll = static_cast<HRESULT>(0x800401F9);   // CO_E_ERRORINDLL

}  // namespace

const ModuleLibrary* ClassLoader::Load(const std::filesystem::path& path) {
    auto& held = modules_[path];
    // A failed load is cached too: this loader does not try the same path again.
    if (!held) held = std::make_unique<ModuleLibrary>(path);
    return held->IsLoaded() ? held.get() : nullptr;
}

HRESULT ClassLoader::Create(const std::string& progId, ComPtr<IUnknown>& object) {
    object.Reset();
    const auto clsid = GuidFromString(ReadUnnamedValue(HKEY_CLASSES_ROOT, progId + "\\CLSID").value_or(""));
    if (!clsid) return REGDB_E_CLASSNOTREG;
    const std::string server =
        ReadUnnamedValue(HKEY_CLASSES_ROOT, "CLSID\\" + GuidToString(*clsid) + "\\InprocServer32").value_or("");
    if (server.empty()) return REGDB_E_CLASSNOTREG;
    const ModuleLibrary* module = Load(server);
    if (!module) return kDllNotFound;
    const auto getClassObject = module->Export<DllGetClassObjectFn>("DllGetClassObject");
    if (!getClassObject) return kErrorInDll;
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject(*clsid, IID_IClassFactory, factory.PutVoid());
    if (FAILED(hr)) return hr;
    // A module may report success yet hand back no factory; the next line would dereference null.
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid());
}

}  // namespace vxhost
