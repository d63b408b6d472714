// GUIDs: class, interface and library identifiers.
#pragma once

#include "base/types.h"

// Sixteen bytes with no padding (4 + 2 + 2 + 8), the binary layout COM callers rely on. Field
// order and widths must not change.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL = {};

#include "portable/com/guid_text.h"
#include "portable/com/interface_id.h"
