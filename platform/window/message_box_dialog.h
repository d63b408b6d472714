// Message boxes drawn by the dialog manager in the classic look of the system's dialogs: the
// standard icon at the left, the text beside it (wrapped at a width a person reads), the
// buttons centred in a row below, the default one focused. The box runs modally over its owner
// as any dialog does: the modal observer shows it (a window host, centred over the owner's
// window) and, without one, the default button answers at once.
#pragma once

#include <span>
#include <string>

#include "base/types.h"
#include "window/message_box.h"

namespace vx {

struct MessageBoxContent {
    std::string text;
    std::string caption;
    LPCSTR icon = nullptr;                      // IDI_HAND ... (window/dialog_system_icons.h); null: none
    std::span<const MessageBoxButton> buttons;  // left to right; '&' marks a mnemonic
    int defaultId = 0;                          // Enter's button; 0: the first
    int escapeId = 0;                           // what Escape and closing answer; 0: they do nothing
};

// The button the user chose.
int ShowMessageBoxDialog(HWND owner, const MessageBoxContent& content);
// MessageBoxA's box of `type`: its buttons, icon and default button. Escape answers Cancel, or
// No in a box without it, or OK in a box of OK alone.
int ShowMessageBoxDialog(HWND owner, const std::string& text, const std::string& caption, UINT type);

}  // namespace vx
