// Module state: which module's resources, help file and object count a call works with.
// Several modules share the framework library; each export and each COM entry point of an
// object switches to its module's state for the duration of the call.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

class COleObjectFactory;
class COleControlModule;

struct AFX_MODULE_STATE {
    HINSTANCE hInstance = nullptr;          // the module: resources and its file path
    std::string helpFilePath;               // every help request of the module uses it
    COleControlModule* app = nullptr;       // the module object
    std::vector<COleObjectFactory*> factories;
    long objectCount = 0;                   // live objects served by the module
    long lockCount = 0;                     // IClassFactory::LockServer locks
};

// The state in effect on this thread (a default one when no module has switched).
AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();

// Switches the current module state for its lifetime.
class AFX_MAINTAIN_STATE {
public:
    explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE();
    AFX_MAINTAIN_STATE(const AFX_MAINTAIN_STATE&) = delete;
    AFX_MAINTAIN_STATE& operator=(const AFX_MAINTAIN_STATE&) = delete;

private:
    AFX_MODULE_STATE* previous_;
};
#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE vx_module_state_guard_(state)

// Object and lock counting for DllCanUnloadNow.
void AfxOleLockApp();
void AfxOleUnlockApp();
