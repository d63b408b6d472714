// The module's pictures, 16 colours each (the standard VGA palette): the About box's icons 10
// (the control) and 202 (the maker), as RT_ICON images with their RT_GROUP_ICON directories,
// and the toolbox bitmap 1 (15 x 16), a DIB without its file header as RT_BITMAP holds it.
#pragma once

#include <vector>

#include "base/types.h"

inline constexpr WORD IDI_CONTROL = 10;
inline constexpr WORD IDI_MAKER = 202;
inline constexpr WORD IDB_TOOLBOX = 1;

std::vector<BYTE> ControlIconImage();
std::vector<BYTE> MakerIconImage();
// The group directory naming one 32 x 32, 16-colour image of `imageBytes` bytes as RT_ICON `imageId`.
std::vector<BYTE> IconGroup(WORD imageId, std::size_t imageBytes);
std::vector<BYTE> ToolboxBitmap();
