/*
 * Brackets a module's life: the constructor fills in the state and runs InitInstance under it, and
 * the destructor runs ExitInstance only after a successful start.
 */
#include "framework/module.h"

namespace vx {

ModuleLifetime::ModuleLifetime(AFX_MODULE_STATE* state, COleControlModule* module, HINSTANCE instance)
    : state_(state), module_(module) {
    state_->hInstance = instance;
    state_->app = module;
    AFX_MANAGE_STATE(state_);
    started_ = module_->InitInstance();
    if (!started_) module_->ExitInstance();
}

ModuleLifetime::~ModuleLifetime() {
    if (!started_) return;
    AFX_MANAGE_STATE(state_);
    module_->ExitInstance();
}

}  // namespace vx
