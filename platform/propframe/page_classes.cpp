// Making the pages a frame shows: the stock ones from the platform, the others from the module
// the registry names for their class.
#include <cstring>

#include "com/classfactory.h"
#include "propframe/property_frame.h"
#include "propframe/stock_pages.h"
#include "system/module.h"
#include "system/registry.h"

namespace vx {
namespace {

constexpr HRESULT kClassNotRegistered = static_cast<HRESULT>(0x80040154);  // REGDB_E_CLASSNOTREG
constexpr HRESULT kDllNotFound = static_cast<HRESULT>(0x800401F8);         // CO_E_DLLNOTFOUND

// The server path is the default value of the class's InprocServer32 key. A missing key, a missing
// value and a path too long for the buffer all give an empty string, which the caller reports as
// an unregistered class.
std::string ServerOf(REFCLSID clsid) {
    UniqueHKey key;
    const std::string path = "CLSID\\" + GuidToString(clsid) + "\\InprocServer32";
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return {};
    char value[1024] = {};
    DWORD size = sizeof value;
    if (RegQueryValueExA(key.get(), "", nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size) != ERROR_SUCCESS)
        return {};
    // Stored registry text need not end in a null, so the length is bounded by the buffer.
    return std::string(value, strnlen(value, sizeof value));
}

}  // namespace

// Gives back one load per Hold, since the system counts loads per module.
LoadedModules::~LoadedModules() {
    for (HMODULE module : modules_) FreeLibrary(module);
}

HRESULT CreatePropertyPage(REFCLSID clsid, LoadedModules& modules, ComPtr<IPropertyPage>& page) {
    page.Reset();
    if (auto stock = CreateStockPropertyPage(clsid)) {
        page = std::move(stock);
        return S_OK;
    }
    const std::string server = ServerOf(clsid);
    if (server.empty()) return kClassNotRegistered;
    HMODULE module = LoadLibraryA(server.c_str());
    if (!module) return kDllNotFound;
    // Held before its code is called, so the module outlives the page it makes, and the early
    // returns below leave its release to `modules`.
    modules.Hold(module);
    const auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(GetProcAddress(module, "DllGetClassObject"));
    if (!getClassObject) return kDllNotFound;
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, factory.PutVoid());
    if (FAILED(hr)) return hr;
    return factory->CreateInstance(nullptr, uuidof<IPropertyPage>(), page.PutVoid());
}

}  // namespace vx
