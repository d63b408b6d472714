// Message boxes. Without a display the host decides what showing one means (a test container
// prints the text); the observer answers as the user would.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/types.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDHELP = 9;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace vx {

using MessageBoxObserver = std::function<int(const std::string& text, const std::string& caption, UINT type)>;
// Replaces how message boxes are shown; returns the previous observer.
MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer);

struct MessageBoxButton {
    int id;
    const char* text;  // '&' marks the mnemonic
};
// The buttons a box of this type shows, left to right.
[[nodiscard]] std::span<const MessageBoxButton> MessageBoxButtons(UINT type);
// The button Enter presses: the first, or the one MB_DEFBUTTON2 or MB_DEFBUTTON3 names.
[[nodiscard]] int MessageBoxDefaultButton(UINT type);

}  // namespace vx
