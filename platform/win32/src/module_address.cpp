// Which module an address lies in, asked of the system's loader.
#include "portable/system/module_address.h"

namespace vx {

HINSTANCE ModuleFromAddress(const void* address) {
    HMODULE module = nullptr;
    // The reference count stays as it is: the caller is inside the module it asks about.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return nullptr;
    return module;
}

}  // namespace vx
