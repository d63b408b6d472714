// Reading type information the way a host or a property page does, into plain values that
// tests compare with tables.
#pragma once

#include <string>
#include <vector>

#include "com/bstr.h"
#include "typelib/typeinfo.h"

namespace typelib_test {

// The name of a type ("OLE_COLOR") from its own documentation.
std::string TypeNameOf(ITypeInfo* info);
// A plain automation type as a source file writes it: "short", "IDispatch*"; "vt27" for others.
std::string VtName(VARTYPE vt);
// A type as a source file writes it: "short*", "OLE_COLOR", "IPictureDisp*".
std::string TypeText(ITypeInfo* owner, const TYPEDESC& type);

struct VarView {
    std::string name;
    std::string doc;
    MEMBERID memid = 0;
    WORD flags = 0;
    VARKIND kind = VAR_PERINSTANCE;
    std::string type;
    LONG value = 0;  // enumeration members
};
VarView ReadVar(ITypeInfo* info, UINT index);

struct ParamView {
    std::string text;  // "short* KeyCode"
    USHORT flags = 0;
};
struct FuncView {
    std::string name;
    MEMBERID memid = 0;
    FUNCKIND kind = FUNC_VIRTUAL;
    INVOKEKIND invoke = INVOKE_FUNC;
    std::string result;
    std::vector<ParamView> params;
};
FuncView ReadFunc(ITypeInfo* info, UINT index);

}  // namespace typelib_test
