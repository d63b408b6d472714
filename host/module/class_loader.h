// Creating an object the way any container does: the ProgID's CLSID from the registry, the
// class's InprocServer32 module, its DllGetClassObject, then the class factory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "com/classfactory.h"
#include "module/module_library.h"

namespace vxhost {

// Modules loaded to create objects stay loaded while the loader lives.
class ClassLoader {
public:
    // S_OK with a new object, or the failure: REGDB_E_CLASSNOTREG for a class the registry does
    // not know, CO_E_DLLNOTFOUND for a module that does not load, CO_E_ERRORINDLL for one
    // without DllGetClassObject, else what the module returns.
    HRESULT Create(const std::string& progId, ComPtr<IUnknown>& object);

private:
    const ModuleLibrary* Load(const std::filesystem::path& path);

    std::map<std::filesystem::path, std::unique_ptr<ModuleLibrary>> modules_;
};

}  // namespace vxhost
