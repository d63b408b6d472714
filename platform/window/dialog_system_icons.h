// The system's standard icons, as LoadIconA(nullptr, IDI_...) gives them and message boxes show
// them: 32 x 32 pictures drawn here (the system has no icon files of its own).
#pragma once

#include "base/types.h"
#include "system/resources.h"

inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCEA(32513);         // a red disc with a white cross: an error
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCEA(32514);     // a white disc with a blue question mark
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCEA(32515);  // a yellow triangle with a black "!"
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCEA(32516);     // a white disc with a blue "i"
inline const LPCSTR IDI_ERROR = IDI_HAND;
inline const LPCSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCSTR IDI_INFORMATION = IDI_ASTERISK;

namespace vx {

// A new icon the caller destroys; null for a name that is no standard icon.
HICON CreateSystemIcon(LPCSTR name);

}  // namespace vx
