// The binary type library file: a fixed header, then the library as a stream of little-endian
// fields (integers, GUIDs, length-prefixed 8-bit strings and counted lists).
//
//   header    "VXTL", u16 format version, u16 zero
//   library   str name, str doc, str helpfile, u32 helpcontext, guid, u16 major, u16 minor,
//             u32 lcid, u32 syskind, u16 flags
//   imports   u32 count; guid libid, u16 major, u16 minor
//   types     u32 count; u8 kind, str name, str doc, u32 helpcontext, guid, u16 flags,
//             typeref alias, implemented list, variable list, function list
//   typeref   u16 vt, u8 pointers, then for VT_USERDEFINED: i32 library, str name
//   variable  str name, str doc, u32 helpcontext, i32 memid, u16 flags, typeref, u8 has value,
//             i32 value
//   function  str name, str doc, u32 helpcontext, i32 memid, u16 flags, u8 invokekind,
//             typeref result, u32 count of (str name, typeref, u16 flags)
#pragma once

#include <array>
#include <cstdint>

namespace vx::typelib::binary {

inline constexpr std::array<std::uint8_t, 4> kMagic = {'V', 'X', 'T', 'L'};
inline constexpr std::uint16_t kFormatVersion = 1;

// Limits the reader enforces, far above anything a real library holds, so that a damaged
// count can never make it allocate without bound.
inline constexpr std::uint32_t kMaxStringLength = 1 << 16;
inline constexpr std::uint32_t kMaxMembers = 0x7FFF;  // counts travel as SHORT and WORD
inline constexpr std::uint8_t kMaxPointers = 4;

}  // namespace vx::typelib::binary
