// One resource as the compiler writes it into the .res file.
#pragma once

#include <vector>

#include "base/types.h"
#include "system/resources_file.h"

namespace vx::rc {

// The classic numbered resource types.
inline constexpr WORD kBitmapType = 2;
inline constexpr WORD kIconType = 3;
inline constexpr WORD kDialogType = 5;
inline constexpr WORD kStringType = 6;
inline constexpr WORD kGroupIconType = 14;
inline constexpr WORD kVersionType = 16;

// The memory flags windres gives each kind of resource (MOVEABLE 0x10, PURE 0x20,
// DISCARDABLE 0x1000); the system ignores them, but the .res files match byte for byte.
inline constexpr WORD kMoveablePureDiscardable = 0x1030;
inline constexpr WORD kMoveableDiscardable = 0x1010;  // icons and icon groups
inline constexpr WORD kNoMemoryFlags = 0;             // the version resource

struct CompiledResource {
    ResourceId type;
    ResourceId name;
    WORD memoryFlags = kMoveablePureDiscardable;
    WORD language = 0;
    std::vector<BYTE> bytes;
};

}  // namespace vx::rc
