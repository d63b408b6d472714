/*
 * Walks a type library through ITypeLib and ITypeInfo and builds its text from the top down.
 * ListLibrary writes the library's own line and calls ListType for each index, which adds the
 * implemented types and then calls ListVariable and ListFunction. Each of these obtains a
 * descriptor, formats it and releases it through the object that supplied it, after the last read.
 * Where a descriptor or a type cannot be had, a marker such as <missing> takes its place and the
 * walk goes on.
 */
#include "typelib_listing.h"

#include <cstdio>

#include "com/unknown.h"
#include "com/variant.h"
#include "typelib_test_support.h"

namespace typelib_test {
namespace {

// This table and the two below are indexed directly by the TYPEKIND, VARKIND and FUNCKIND values,
// so their order must follow those enumerations. TKIND_ALIAS is 6, for example, and picks "alias".
constexpr const char* kTypeKinds[] = {"enum", "record", "module", "interface", "dispatch", "coclass", "alias", "union"};
constexpr const char* kVarKinds[] = {"perinstance", "static", "const", "dispatch"};
constexpr const char* kFuncKinds[] = {"virtual", "purevirtual", "nonvirtual", "static", "dispatch"};

// Starts with a space so that fields can simply be strung together: key doc and text Test give
// doc="Test" after a blank.
std::string Quoted(const char* key, const BStr& text) { return std::string(" ") + key + "=\"" + text.Ansi() + "\""; }

// Sixteen characters leave room to spare: a 32-bit value needs at most two for 0x, eight digits
// and the terminator.
std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

std::string GuidText(const GUID& guid) { return " guid=" + GuidToString(guid); }

// Spells a type by peeling off pointers first: a VT_PTR to a VT_PTR to a base type comes out as
// the base name with two stars. Built-in types need only their name. owner must be the ITypeInfo
// the description came from, because a reference handle has meaning only there.
std::string QualifiedType(ITypeInfo* owner, const TYPEDESC& type) {
    if (type.vt == VT_PTR) return QualifiedType(owner, *type.lptdesc) + "*";
    if (type.vt != VT_USERDEFINED) return VtName(type.vt);
    ComPtr<ITypeInfo> target;
    if (owner->GetRefTypeInfo(type.hreftype, target.Put()) != S_OK) return "<unresolved>";
    ComPtr<ITypeLib> home;
    UINT index = 0;
    BStr library;
    // If the containing library cannot be found, library stays empty and the text ends in a bare
    // @. The index is required by the call but not used.
    if (target->GetContainingTypeLib(home.Put(), &index) == S_OK)
        home->GetDocumentation(-1, library.Put(), nullptr, nullptr, nullptr);
    return TypeNameOf(target.Get()) + "@" + library.Ansi();
}

// Takes a member id, or MEMBERID_NIL for the type itself. A failed lookup is listed with its
// HRESULT in hex, which keeps it distinct from a member whose doc string is empty.
std::string MemberDoc(ITypeInfo* info, MEMBERID id) {
    BStr doc;
    DWORD context = 0;
    HRESULT hr = info->GetDocumentation(id, nullptr, doc.Put(), &context, nullptr);
    if (hr != S_OK) return " doc=<" + Hex(static_cast<unsigned>(hr)) + ">";
    return " helpcontext=" + std::to_string(context) + Quoted("doc", doc);
}

std::string ListVariable(ITypeInfo* info, UINT index) {
    VARDESC* desc = nullptr;
    if (info->GetVarDesc(index, &desc) != S_OK) return "  var " + std::to_string(index) + " <missing>\n";
    BStr name;
    UINT count = 0;
    // A variable has a single name, so room for one is enough. The result is not checked: on
    // failure name stays empty and is listed that way.
    info->GetNames(desc->memid, name.Put(), 1, &count);
    std::string line = "  var " + std::to_string(index) + Quoted("name", name) + " memid=" + std::to_string(desc->memid) +
                       " kind=" + kVarKinds[desc->varkind] + " flags=" + Hex(desc->wVarFlags) +
                       " type=" + QualifiedType(info, desc->elemdescVar.tdesc);
    // lpvarValue shares a union with the instance offset and is a valid pointer only for
    // constants, so the kind must be tested before it is followed.
    if (desc->varkind == VAR_CONST)
        line += " value=" + VtName(desc->lpvarValue->vt) + ":" + std::to_string(desc->lpvarValue->lVal);
    line += MemberDoc(info, desc->memid) + "\n";
    info->ReleaseVarDesc(desc);
    return line;
}

// GetNames returns the function's name first and the parameter names after it, so parameter p is
// found at names[p + 1].
std::string ListFunction(ITypeInfo* info, UINT index) {
    FUNCDESC* desc = nullptr;
    if (info->GetFuncDesc(index, &desc) != S_OK) return "  func " + std::to_string(index) + " <missing>\n";
    constexpr UINT kMaxNames = 32;
    // GetNames fills this array with strings the caller must free, so each one used is passed to
    // BStr::Adopt, and only once.
    BSTR names[kMaxNames] = {};
    UINT count = 0;
    info->GetNames(desc->memid, names, kMaxNames, &count);
    std::string line = "  func " + std::to_string(index) + Quoted("name", BStr::Adopt(count ? names[0] : nullptr)) +
                       " memid=" + std::to_string(desc->memid) + " kind=" + kFuncKinds[desc->funckind] +
                       " invoke=" + std::to_string(desc->invkind) + " callconv=" + std::to_string(desc->callconv) +
                       " flags=" + Hex(desc->wFuncFlags) + " params=" + std::to_string(desc->cParams) +
                       " optional=" + std::to_string(desc->cParamsOpt) +
                       " result=" + QualifiedType(info, desc->elemdescFunc.tdesc) + MemberDoc(info, desc->memid) + "\n";
    for (SHORT p = 0; p < desc->cParams; ++p) {
        const ELEMDESC& param = desc->lprgelemdescParam[p];
        // There may be fewer names than parameters. With count 2, parameter 0 takes names[1] and
        // parameter 1 is listed with an empty name.
        BStr paramName = BStr::Adopt(static_cast<UINT>(p) + 1 < count ? names[p + 1] : nullptr);
        line += "    param " + std::to_string(p) + Quoted("name", paramName) + " type=" + QualifiedType(info, param.tdesc) +
                " flags=" + Hex(param.paramdesc.wParamFlags) + "\n";
    }
    info->ReleaseFuncDesc(desc);
    return line;
}

std::string ListType(ITypeInfo* info, UINT index) {
    TYPEATTR* attr = nullptr;
    if (info->GetTypeAttr(&attr) != S_OK) return "type " + std::to_string(index) + " <missing>\n";
    BStr name;
    info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
    std::string text = "type " + std::to_string(index) + Quoted("name", name) + " kind=" + kTypeKinds[attr->typekind] +
                       GuidText(attr->guid) + " flags=" + Hex(attr->wTypeFlags) + MemberDoc(info, MEMBERID_NIL) + "\n";
    text += "  counts funcs=" + std::to_string(attr->cFuncs) + " vars=" + std::to_string(attr->cVars) +
            " impls=" + std::to_string(attr->cImplTypes) + "\n";
    // The aliased type is filled in only for an alias, so it is not read for other kinds.
    if (attr->typekind == TKIND_ALIAS) text += "  alias type=" + QualifiedType(info, attr->tdescAlias) + "\n";
    for (UINT i = 0; i < attr->cImplTypes; ++i) {
        // GetRefTypeOfImplType yields just a handle. Wrapping it in a VT_USERDEFINED description
        // lets QualifiedType resolve it like any other reference.
        TYPEDESC implemented{};
        implemented.vt = VT_USERDEFINED;
        INT flags = 0;
        info->GetRefTypeOfImplType(i, &implemented.hreftype);
        info->GetImplTypeFlags(i, &flags);
        text += "  impl " + std::to_string(i) + " flags=" + Hex(static_cast<unsigned>(flags)) +
                " type=" + QualifiedType(info, implemented) + "\n";
    }
    for (UINT v = 0; v < attr->cVars; ++v) text += ListVariable(info, v);
    for (UINT f = 0; f < attr->cFuncs; ++f) text += ListFunction(info, f);
    // Must come after the loops, which read their limits from attr.
    info->ReleaseTypeAttr(attr);
    return text;
}

}  // namespace

std::string ListLibrary(ITypeLib* lib) {
    TLIBATTR* attr = nullptr;
    if (lib->GetLibAttr(&attr) != S_OK) return "<no library attributes>\n";
    BStr name, doc, helpFile;
    // Index -1 asks for the texts of the library itself rather than those of one of its types.
    lib->GetDocumentation(-1, name.Put(), doc.Put(), nullptr, helpFile.Put());
    char lcid[16];
    // Pads to four digits, so a neutral locale of 0 reads 0x0000 and 0x409 reads 0x0409.
    std::snprintf(lcid, sizeof lcid, "0x%04x", static_cast<unsigned>(attr->lcid));
    // The disk-image flag says how the library was loaded, not what the file declares.
    std::string text = "library" + Quoted("name", name) + GuidText(attr->guid) + " version=" +
                       std::to_string(attr->wMajorVerNum) + "." + std::to_string(attr->wMinorVerNum) + " lcid=" + lcid +
                       " syskind=" + std::to_string(attr->syskind) +
                       " flags=" + Hex(attr->wLibFlags & ~LIBFLAG_FHASDISKIMAGE) + Quoted("helpfile", helpFile) +
                       Quoted("doc", doc) + "\n";
    lib->ReleaseTLibAttr(attr);
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        // Declared inside the loop so that each type is released before the next is fetched.
        ComPtr<ITypeInfo> info;
        text += lib->GetTypeInfo(i, info.Put()) == S_OK ? ListType(info.Get(), i) : "type " + std::to_string(i) + " <missing>\n";
    }
    return text;
}

}  // namespace typelib_test
