/*
 * Works out virtual table, instance and alignment sizes from a type's kind, its first implemented
 * interface and the pointer width of the target system. The public functions share
 * InheritedMethods for the entries ahead of a type's own and PointerSize for the width of an
 * entry, so table sizes and offsets agree. Results depend on the arguments alone.
 */
#include "typelib/layout.h"

#include <algorithm>

namespace vx::typelib {
namespace {

constexpr WORD kIUnknownMethods = 3;
constexpr WORD kIDispatchMethods = 7;

// The base is recognised by its name: IDispatch stands for 7 inherited entries, another base for
// 3, and a type without a base for none.
WORD InheritedMethods(const TypeEntry& type) {
    if (type.kind == TKIND_DISPATCH) return kIDispatchMethods;
    if (type.implemented.empty()) return 0;
    return type.implemented.front().type.name == "IDispatch" ? kIDispatchMethods : kIUnknownMethods;
}

WORD ValueSize(VARTYPE vt, SYSKIND syskind) {
    switch (vt) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_UI8: return 8;
    case VT_DECIMAL: return 16;
    case VT_VARIANT: return syskind == SYS_WIN64 ? 24 : 16;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN: return PointerSize(syskind);
    default: return 4;
    }
}

}  // namespace

WORD PointerSize(SYSKIND syskind) { return syskind == SYS_WIN64 ? 8 : 4; }

WORD VirtualTableSize(const TypeEntry& type, SYSKIND syskind) {
    if (type.kind == TKIND_DISPATCH) return static_cast<WORD>(kIDispatchMethods * PointerSize(syskind));
    if (type.kind != TKIND_INTERFACE) return 0;
    return static_cast<WORD>((InheritedMethods(type) + type.functions.size()) * PointerSize(syskind));
}

// With an IDispatch base, index 2 lies at (7 + 2) * 4 = 36 on SYS_WIN32 and at 72 on SYS_WIN64.
SHORT VirtualTableOffset(const TypeEntry& type, std::size_t index, SYSKIND syskind) {
    return static_cast<SHORT>((InheritedMethods(type) + index) * PointerSize(syskind));
}

WORD InstanceSize(const TypeEntry& type, SYSKIND syskind) {
    if (type.kind == TKIND_ENUM) return 4;
    if (type.kind == TKIND_ALIAS && type.aliasOf.pointers == 0) return ValueSize(type.aliasOf.vt, syskind);
    return PointerSize(syskind);
}

// On SYS_WIN32 an alias of VT_R8 is 8 bytes large but aligned to 4.
WORD Alignment(const TypeEntry& type, SYSKIND syskind) {
    return std::clamp(InstanceSize(type, syskind), WORD{1}, PointerSize(syskind));
}

}  // namespace vx::typelib
