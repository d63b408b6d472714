/*
 * Calls a control module's own registration entry points, and uses that to make a ProgID
 * creatable. The registry is asked first; when it gives no usable module file, the candidate paths
 * are tried and the one found goes through RegisterModuleFile. Failures come back as text for the
 * caller to show.
 */
#include "app/class_registration.h"

#include <iostream>

#include "com/classfactory.h"
#include "module/module_library.h"
#include "session.h"
#include "world/registry_value.h"
#include "world/hresult_text.h"

namespace vxhost {

HRESULT RegisterModuleFile(const std::filesystem::path& module, bool unregister, std::string& problem) {
    const ModuleLibrary library(module);
    if (!library.IsLoaded()) {
        problem = "cannot load " + module.string();
        return E_FAIL;
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto entry = library.Export<DllRegisterServerFn>(name);
    if (!entry) {
        problem = module.string() + " has no " + name;
        return E_FAIL;
    }
    const HRESULT hr = entry();
    if (FAILED(hr)) problem = std::string(name) + " of " + module.string() + " failed with " + HresultText(hr);
    return hr;
}

std::optional<std::string> EnsureClassRegistered(const std::string& progId) {
    // Follows two links, from the ProgID to its CLSID and from there to the path of the in-process
    // module. A break in either gives nothing.
    const auto server = [&progId]() -> std::optional<std::string> {
        const auto clsid = ReadUnnamedValue(HKEY_CLASSES_ROOT, progId + "\\CLSID");
        if (!clsid) return std::nullopt;
        return ReadUnnamedValue(HKEY_CLASSES_ROOT, "CLSID\\" + *clsid + "\\InprocServer32");
    };
    // An entry whose module file has gone counts as unregistered, so a moved module gets
    // registered again.
    if (const auto registered = server(); registered && std::filesystem::exists(*registered)) return std::nullopt;

    const std::filesystem::path beside = DefaultModulePath();
    // Two steps up drop the file name and its folder: a module path of /opt/x/bin/M leads to
    // /opt/x/lib/tessarin.
    const std::filesystem::path installed = beside.parent_path().parent_path() / "lib" / "tessarin" / "VXCmd32.OCX";
    for (const auto& module : {beside, installed}) {
        if (!std::filesystem::exists(module)) continue;
        std::string problem;
        // The first candidate that exists decides. If its registration fails, the next one is not
        // tried.
        if (FAILED(RegisterModuleFile(module, false, problem))) return problem;
        std::cerr << "vxhost: registered " << module.string() << " for this user\n";
        return std::nullopt;
    }
    return progId + " is not registered and no module came with vxhost (vxhost regsvr MODULE registers one)";
}

}  // namespace vxhost
