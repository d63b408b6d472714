// The in-memory form of a type library: what the compiler builds from a source file, what the
// binary file holds, and what ITypeLib/ITypeInfo describe to callers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "com/guid.h"
#include "typelib/typeinfo.h"

namespace vx::typelib {

// Where a named type lives: this library or one of its imports.
inline constexpr std::int32_t kThisLibrary = -1;

struct TypeName {
    std::int32_t library = kThisLibrary;  // kThisLibrary or an index into Library::imports
    std::string name;

    friend bool operator==(const TypeName&, const TypeName&) = default;
};

// A member's or parameter's type: a base VARTYPE (VT_USERDEFINED names `target`) behind
// `pointers` levels of VT_PTR, which is all the languages of automation need.
struct TypeRef {
    VARTYPE vt = VT_EMPTY;
    TypeName target;
    std::uint8_t pointers = 0;
};

// A dispinterface property or an enumeration member (which carries its constant value).
struct Variable {
    std::string name;
    std::string doc;
    DWORD helpContext = 0;
    MEMBERID memid = MEMBERID_NIL;
    WORD flags = 0;  // VARFLAG_*
    TypeRef type;
    std::optional<LONG> value;
};

struct Parameter {
    std::string name;
    TypeRef type;
    USHORT flags = PARAMFLAG_NONE;  // PARAMFLAG_*
};

struct Function {
    std::string name;
    std::string doc;
    DWORD helpContext = 0;
    MEMBERID memid = MEMBERID_NIL;
    WORD flags = 0;  // FUNCFLAG_*
    INVOKEKIND invokeKind = INVOKE_FUNC;
    TypeRef result;
    std::vector<Parameter> params;
};

struct ImplementedType {
    TypeName type;
    INT flags = 0;  // IMPLTYPEFLAG_*
};

struct TypeEntry {
    TYPEKIND kind = TKIND_ENUM;
    std::string name;
    std::string doc;
    DWORD helpContext = 0;
    GUID guid{};
    WORD flags = 0;  // TYPEFLAG_*
    TypeRef aliasOf;  // TKIND_ALIAS only
    std::vector<ImplementedType> implemented;
    std::vector<Variable> variables;
    std::vector<Function> functions;
};

struct Import {
    GUID libid{};
    WORD majorVersion = 0;
    WORD minorVersion = 0;
};

struct Library {
    std::string name;
    std::string doc;
    std::string helpFile;
    DWORD helpContext = 0;
    GUID libid{};
    WORD majorVersion = 0;
    WORD minorVersion = 0;
    LCID lcid = 0;
    SYSKIND syskind = SYS_WIN32;
    WORD flags = 0;  // LIBFLAG_*
    std::vector<Import> imports;
    std::vector<TypeEntry> types;
};

// The index of the type called `name` (exact spelling), if the library has one.
std::optional<std::size_t> FindType(const Library& library, std::string_view name);

}  // namespace vx::typelib
