// The module's version resource (RT_VERSION 1): a VS_VERSIONINFO block, laid out as installers
// read it, with the file and product version, the US English / Windows Latin-1 string table and
// the "OLESelfRegister" entry that says the module registers itself.
#pragma once

#include <string_view>
#include <vector>

#include "base/types.h"

inline constexpr WORD kModuleVersion[4] = {4, 1, 0, 0};
inline constexpr std::string_view kModuleVersionText = "4.1.0.0";

std::vector<BYTE> BuildVersionResource();
