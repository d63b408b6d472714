// The class library's hook into window creation. The Windows build implements it with a
// thread's CBT hook.
#pragma once

#include "window/window.h"

namespace vx {

// Runs `hook` for each window created from now on, once its handle exists and before its first
// message (WM_NCCREATE); the class library attaches its window objects this way. Returns the
// previous hook.
using WindowCreationHook = void (*)(HWND window, void* context);
struct CreationHook {
    WindowCreationHook hook = nullptr;
    void* context = nullptr;
};
CreationHook SetWindowCreationHook(CreationHook hook);

}  // namespace vx
