/*
 * Keeps the current module state per thread, with one shared default when none is set; resource
 * handles and object counts come from whichever state is current.
 */
#include "framework/module_state.h"

namespace {

AFX_MODULE_STATE& DefaultState() {
    static AFX_MODULE_STATE state;
    return state;
}

thread_local AFX_MODULE_STATE* t_current = nullptr;

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return t_current ? t_current : &DefaultState(); }

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->hInstance; }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->hInstance; }

AFX_MAINTAIN_STATE::AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state) : previous_(t_current) { t_current = state; }

// Restoring the saved state lets guards nest, ending innermost first.
AFX_MAINTAIN_STATE::~AFX_MAINTAIN_STATE() { t_current = previous_; }

void AfxOleLockApp() { ++AfxGetModuleState()->objectCount; }

void AfxOleUnlockApp() { --AfxGetModuleState()->objectCount; }
