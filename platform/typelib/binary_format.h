// The binary type library file ("MSFT"), the form in which the system's automation routines
// read a library from a file or from a module's TYPELIB resource. All fields are little-endian;
// a word is 32 bits; "offset" means a byte offset into the named segment, -1 for none.
//
//   header          kHeaderWords words (HeaderWord below)
//   type offsets    one word per type: its record's offset in the type segment
//   directory       kSegmentCount entries of {offset in file, length, -1, 0x0F}
//   segments        in kSegmentOrder, each a multiple of 4 bytes; then each type's members
//
// Type record      kTypeWords words (TypeWord below).
// Member block     word total size of the records, the records (functions, then variables),
//                  then the member ids, the name offsets and the record offsets (into the
//                  records), one word per member each, functions first.
// Function record  u16 size, u16 index among the functions, word result type, word FUNCFLAG_*,
//                  u16 virtual-table offset, u16 description size, word EncodeFuncKind, u16
//                  parameter count, u16 optional-parameter count, then [help context [doc
//                  string offset]], then per parameter {word type, word name offset, word
//                  PARAMFLAG_*}.
// Variable record  u16 size, u16 index among the variables, word type, word VARFLAG_*, u16
//                  VARKIND, u16 description size, word value (a constant's EncodeConstant or
//                  custom-data offset, else 0), then [help context [doc string offset]].
// Custom data      a constant that does not fit its record: u16 VT_I4, its 4 bytes, padded with
//                  'W' to 8 bytes.
// Type words       EncodeBaseType for a plain automation type, else an offset into the type
//                  description segment, whose 8-byte entries are {u16 VT_PTR or VT_USERDEFINED,
//                  u16 kDescribedPointee or kBasePointee | vt, word pointee (a type word) or
//                  type handle}.
// Type handles     a local type: its record's offset in the type segment; an imported one: its
//                  entry's offset in the import segment, plus kImportHandleBit.
// Names            {word the type it names or -1, word next in its hash chain, u8 length, u8
//                  kTypeNameKind or 0, u16 NameHash}, the characters, padded with 'W' to 4 bytes.
// Strings          u16 length, the characters, padded with 'W' to 4 bytes and at least 8.
// GUIDs            16 bytes, word what it identifies, word next in its hash chain.
// Hash segments    one word per bucket: the offset of the chain's first entry, or -1.
// Imports          {u16 index, u8 kImportByGuid or 0, u8 TYPEKIND, word import file offset,
//                  word GUID offset or position in the imported library}.
// Import files     {word GUID offset, word LCID, u16 major, u16 minor, u16 length * 4 + 1, the
//                  file name}, padded with 'W' to 4 bytes.
// Implemented      a coclass's: {word type handle, word IMPLTYPEFLAG_*, word -1, word next
//                  entry's offset or -1}.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "com/guid.h"
#include "typelib/typeinfo.h"

namespace vx::typelib::binary {

inline constexpr std::uint32_t kMagic = 0x5446534D;  // "MSFT"
inline constexpr std::uint32_t kFormatVersion = 0x00010002;

enum HeaderWord {
    kHeaderMagic,
    kHeaderFormatVersion,
    kHeaderLibraryGuid,      // GUID offset
    kHeaderLocale,           // the library's LCID, or 0x409 where that is 0
    kHeaderLibraryLocale,    // the library's LCID
    kHeaderSystemFlags,      // SYSKIND | kSystemFlagsBase | kHasHelpFile
    kHeaderVersion,          // major | minor << 16
    kHeaderLibraryFlags,     // LIBFLAG_*
    kHeaderTypeCount,
    kHeaderDocString,        // string offset
    kHeaderHelpStringContext,
    kHeaderHelpContext,
    kHeaderNameCount,
    kHeaderNameCharacters,
    kHeaderName,             // name offset
    kHeaderHelpFile,         // string offset
    kHeaderCustomData,
    kHeaderReserved20,
    kHeaderReserved80,
    kHeaderDispatch,         // handle of IDispatch, for dispinterfaces
    kHeaderImportCount,
    kHeaderWords
};

inline constexpr std::uint32_t kSystemKindMask = 0x0F;
inline constexpr std::uint32_t kSystemFlagsBase = 0x40;
inline constexpr std::uint32_t kHasHelpFile = 0x10;
inline constexpr std::uint32_t kHasHelpStringDll = 0x100;  // one more header word follows
inline constexpr std::uint32_t kDefaultLocale = 0x409;

enum Segment {
    kTypes,
    kImports,
    kImportFiles,
    kImplemented,
    kGuidHash,
    kGuids,
    kNameHash,
    kNames,
    kStrings,
    kTypeDescs,
    kArrayDescs,
    kCustomData,
    kCustomDataGuids,
    kReserved0E,
    kReserved0F,
    kSegmentCount
};
// Where the segments lie in the file, one after the other.
inline constexpr std::array<Segment, kSegmentCount> kSegmentOrder = {
    kTypes,   kGuidHash, kGuids,     kImplemented, kImports,     kImportFiles,     kNameHash,  kNames,
    kStrings, kTypeDescs, kArrayDescs, kCustomData, kCustomDataGuids, kReserved0E, kReserved0F};
inline constexpr std::uint32_t kDirectoryEntrySize = 16;
inline constexpr std::uint32_t kDirectoryReserved = 0x0F;

inline constexpr std::uint32_t kGuidHashSize = 0x80;    // 32 buckets
inline constexpr std::uint32_t kNameHashSize = 0x200;   // 128 buckets

enum TypeWord {
    kTypeKind,           // TYPEKIND | kTypeKindReserved | alignment << 11 | index << 16
    kTypeMembers,        // file offset of the member block
    kTypeReserved2,
    kTypeReserved3,
    kTypeReserved4,      // kTypeReserved4Value
    kTypeReserved5,
    kTypeElements,       // functions | variables << 16
    kTypeReserved7,
    kTypeReserved8,
    kTypeReserved9,
    kTypeReservedA,
    kTypeGuid,           // GUID offset
    kTypeFlags,          // TYPEFLAG_*
    kTypeName,           // name offset
    kTypeVersion,
    kTypeDocString,      // string offset
    kTypeHelpStringContext,
    kTypeHelpContext,
    kTypeCustomData,
    kTypeImplemented,    // implemented types | virtual table size << 16
    kTypeInstanceSize,
    kTypeData1,          // an interface's base handle, a coclass's first implemented entry,
                         // an alias's type word; -1 for a dispinterface (its base: kHeaderDispatch)
    kTypeData2,          // the type's index
    kTypeReserved18,
    kTypeReserved19,     // -1
    kTypeWords
};
inline constexpr std::uint32_t kTypeRecordSize = kTypeWords * 4;
inline constexpr std::uint32_t kTypeKindMask = 0x0F;
inline constexpr std::uint32_t kTypeKindReserved = 0x100;
inline constexpr std::uint32_t kTypeAlignmentShift = 11;
inline constexpr std::uint32_t kTypeReserved4Value = 3;

inline constexpr std::uint32_t kFunctionFixedSize = 24;
inline constexpr std::uint32_t kVariableFixedSize = 20;
inline constexpr std::uint32_t kParameterSize = 12;

// The sizes of the descriptions the system builds from a record, which the record announces.
struct DescriptionSizes {
    std::uint16_t function;
    std::uint16_t variable;
    std::uint16_t parameter;
    std::uint16_t constant;  // the VARIANT a constant adds
    std::uint16_t pointer;   // per pointer level of a member's types
};
inline constexpr DescriptionSizes kDescriptionSizes32 = {0x34, 0x24, 0x10, 0x10, 8};
inline constexpr DescriptionSizes kDescriptionSizes64 = {0x58, 0x40, 0x20, 0x18, 8};

inline constexpr std::uint32_t kTypeDescSize = 8;
inline constexpr std::uint16_t kDescribedPointee = 0x7FFF;
inline constexpr std::uint16_t kBasePointee = 0x4000;

inline constexpr std::uint32_t kImportSize = 12;
inline constexpr std::uint8_t kImportByGuid = 1;
inline constexpr std::uint32_t kImplementedSize = 16;
inline constexpr std::uint32_t kNameHeaderSize = 12;
inline constexpr std::uint8_t kTypeNameKind = 0x38;
inline constexpr std::uint32_t kMinPaddedEntry = 8;  // strings and custom data
inline constexpr char kPadding = 'W';

// What a GUID entry identifies besides a local type (its record offset) or an import (its handle).
inline constexpr std::int32_t kGuidOfLibrary = -2;
inline constexpr std::int32_t kGuidOfImportFile = 2;
inline constexpr std::int32_t kImportHandleBit = 1;

inline constexpr std::int32_t kNone = -1;

// A plain automation type in a type word: the high half names the stored form.
inline constexpr std::uint32_t kBaseTypeBit = 0x80000000;
constexpr std::uint32_t EncodeBaseType(VARTYPE vt) {
    VARTYPE stored = vt;
    if (vt == VT_INT) stored = VT_I4;
    if (vt == VT_UINT) stored = VT_UI4;
    if (vt == VT_VOID) stored = VT_EMPTY;
    return kBaseTypeBit | static_cast<std::uint32_t>(stored) << 16 | vt;
}
constexpr VARTYPE BaseTypeOf(std::uint32_t word) { return static_cast<VARTYPE>(word & 0xFFFF); }

// A constant's value, when it is small and not negative, lives in the record itself.
inline constexpr std::uint32_t kConstantBits = 26;
constexpr bool FitsInline(std::int32_t value) { return value >= 0 && value < (1 << kConstantBits); }
constexpr std::uint32_t EncodeConstant(VARTYPE vt, std::int32_t value) {
    return kBaseTypeBit | static_cast<std::uint32_t>(vt) << kConstantBits | static_cast<std::uint32_t>(value);
}
constexpr VARTYPE ConstantTypeOf(std::uint32_t word) { return static_cast<VARTYPE>((word >> kConstantBits) & 0x1F); }
constexpr std::int32_t ConstantValueOf(std::uint32_t word) {
    return static_cast<std::int32_t>(word & ((1u << kConstantBits) - 1));
}

// FUNCKIND, INVOKEKIND and CALLCONV in one word.
constexpr std::uint32_t EncodeFuncKind(FUNCKIND kind, INVOKEKIND invoke, CALLCONV callconv) {
    return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(invoke) << 3 |
           static_cast<std::uint32_t>(callconv) << 8;
}
constexpr INVOKEKIND InvokeKindOf(std::uint32_t word) { return static_cast<INVOKEKIND>((word >> 3) & 0x0F); }

// The bucket of a name or a GUID in its hash segment.
std::uint16_t NameHash(std::string_view name);
constexpr std::uint32_t NameBucket(std::uint16_t hash) { return hash % (kNameHashSize / 4); }
std::uint32_t GuidBucket(const GUID& guid);

// Limits the reader enforces, far above anything a real library holds, so that a damaged
// count can never make it allocate without bound.
inline constexpr std::uint32_t kMaxMembers = 0x7FFF;  // counts travel as SHORT and WORD
inline constexpr std::uint8_t kMaxPointers = 4;

}  // namespace vx::typelib::binary
