// The sizes a library's types have on the system it describes (SYS_WIN32 or SYS_WIN64): what
// TYPEATTR reports for them and what the binary file records.
#pragma once

#include "typelib/model.h"

namespace vx::typelib {

WORD PointerSize(SYSKIND syskind);
// The methods inherited from the base interface and the type's own, as entries of pointer size;
// a dispinterface's table is IDispatch's.
WORD VirtualTableSize(const TypeEntry& type, SYSKIND syskind);
// Where `index` lies in an interface's table.
SHORT VirtualTableOffset(const TypeEntry& type, std::size_t index, SYSKIND syskind);
// An enumeration is a 4-byte integer and an alias as large as its type; everything else is
// reached through a pointer.
WORD InstanceSize(const TypeEntry& type, SYSKIND syskind);
// The boundary an instance is aligned to: its size, up to a pointer's.
WORD Alignment(const TypeEntry& type, SYSKIND syskind);

}  // namespace vx::typelib
