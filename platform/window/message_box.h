// Message boxes. Without a display the host decides what showing one means (a test container
// prints the text); the observer answers as the user would.
#pragma once

#include <functional>
#include <string>

#include "base/types.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace vx {

using MessageBoxObserver = std::function<int(const std::string& text, const std::string& caption, UINT type)>;
// Replaces how message boxes are shown; returns the previous observer.
MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer);

}  // namespace vx
