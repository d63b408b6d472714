// The class library's creation hook over the system's: a thread's CBT hook hears of each window
// the thread creates (HCBT_CREATEWND) before the window's first message.
#include "portable/window/creation_hook.h"

namespace vx {
namespace {

thread_local CreationHook current;
thread_local HHOOK installed = nullptr;

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && current.hook) current.hook(reinterpret_cast<HWND>(wParam), current.context);
    return CallNextHookEx(installed, code, wParam, lParam);
}

}  // namespace

CreationHook SetWindowCreationHook(CreationHook hook) {
    const CreationHook previous = current;
    current = hook;
    if (hook.hook && !installed) {
        installed = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    } else if (!hook.hook && installed) {
        UnhookWindowsHookEx(installed);
        installed = nullptr;
    }
    return previous;
}

}  // namespace vx
