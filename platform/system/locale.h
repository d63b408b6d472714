// The user's locale: the system speaks US English.
#pragma once

#include "base/types.h"

inline constexpr LCID LANG_ENGLISH_US = 0x0409;

inline LCID GetUserDefaultLCID() { return LANG_ENGLISH_US; }
