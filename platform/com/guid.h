// GUIDs: class, interface and library identifiers.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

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

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hex, as the registry writes it.
std::string GuidToString(const GUID& guid);
// Accepts the braced form (case-insensitive); nothing for anything else.
std::optional<GUID> GuidFromString(std::string_view text);

// Every interface declares `static constexpr IID kIID`; uuidof<T>() reads it.
template <class T>
constexpr const IID& uuidof() { return T::kIID; }
