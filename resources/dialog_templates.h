// The module's dialog templates: 100, the About box, and 101, the General property page.
#pragma once

#include <vector>

#include "base/types.h"

inline constexpr WORD IDD_ABOUTBOX_VXCMD = 100;
inline constexpr WORD IDD_PROPPAGE_VXCMD = 101;

std::vector<BYTE> AboutBoxTemplate();
std::vector<BYTE> PropertyPageTemplate();
