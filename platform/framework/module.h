// COleControlModule: the module object of a control module, with its start and end.
#pragma once

#include "framework/module_state.h"

class COleControlModule {
public:
    virtual ~COleControlModule() = default;
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
};

namespace vx {

// Runs a module's start when constructed (a static object of the module, after its factories
// and its module object) and its end when destroyed: sets the state's module handle and module
// object, runs InitInstance, and ExitInstance when that fails or at unload.
class ModuleLifetime {
public:
    ModuleLifetime(AFX_MODULE_STATE* state, COleControlModule* module, HINSTANCE instance);
    ~ModuleLifetime();
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;

    BOOL started() const { return started_; }

private:
    AFX_MODULE_STATE* state_;
    COleControlModule* module_;
    BOOL started_ = FALSE;
};

}  // namespace vx
