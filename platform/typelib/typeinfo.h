// ITypeLib and ITypeInfo with the published shapes, identifiers, structures and flag values,
// so that hosts and property pages ask about a library the way they ask on the original system.
#pragma once

#include "com/dispatch.h"

// Declared ahead because ITypeInfo and ITypeLib refer to each other. ITypeComp appears below only
// behind pointers, so its definition is not needed here.
struct ITypeLib;
struct ITypeComp;

using HREFTYPE = DWORD;

// Shares the value of DISPID_UNKNOWN, so a real member must not use it. Model members hold it
// until they are given an identifier.
inline constexpr MEMBERID MEMBERID_NIL = DISPID_UNKNOWN;

// TKIND_MAX is a bound, not a kind. IsDescribable accepts enumerations, interfaces,
// dispinterfaces, coclasses and aliases, and turns the rest down.
enum TYPEKIND : int {
    TKIND_ENUM = 0,
    TKIND_RECORD = 1,
    TKIND_MODULE = 2,
    TKIND_INTERFACE = 3,
    TKIND_DISPATCH = 4,
    TKIND_COCLASS = 5,
    TKIND_ALIAS = 6,
    TKIND_UNION = 7,
    TKIND_MAX = 8,
};

// Tells which member of the union in VARDESC is valid: a constant has a value, an instance field
// an offset.
enum VARKIND : int {
    VAR_PERINSTANCE = 0,
    VAR_STATIC = 1,
    VAR_CONST = 2,
    VAR_DISPATCH = 3,
};

// FUNC_DISPATCH members are called through IDispatch::Invoke, virtual ones through the table entry
// at FUNCDESC::oVft.
enum FUNCKIND : int {
    FUNC_VIRTUAL = 0,
    FUNC_PUREVIRTUAL = 1,
    FUNC_NONVIRTUAL = 2,
    FUNC_STATIC = 3,
    FUNC_DISPATCH = 4,
};

// The accessors of a property can share one MEMBERID and are told apart by this value. The values
// are separate bits matching the DISPATCH_* flags of Invoke, but a model function must have
// exactly one: 2 | 4 = 6 fails the model check.
enum INVOKEKIND : int {
    INVOKE_FUNC = 1,
    INVOKE_PROPERTYGET = 2,
    INVOKE_PROPERTYPUT = 4,
    INVOKE_PROPERTYPUTREF = 8,
};

// CC_MSCPASCAL and CC_PASCAL are the same value, so a switch cannot have a case for both.
enum CALLCONV : int {
    CC_FASTCALL = 0,
    CC_CDECL = 1,
    CC_MSCPASCAL = 2,
    CC_PASCAL = 2,
    CC_MACPASCAL = 3,
    CC_STDCALL = 4,
};

// The model check accepts the range from SYS_WIN16 to SYS_WIN64, which relies on these values
// being contiguous.
enum SYSKIND : int {
    SYS_WIN16 = 0,
    SYS_WIN32 = 1,
    SYS_MAC = 2,
    SYS_WIN64 = 3,
};

// Bits combined in TLIBATTR::wLibFlags. RegisterTypeLib stores them as decimal text, so restricted
// and hidden together (0x1 | 0x4) become "5".
inline constexpr WORD LIBFLAG_FRESTRICTED = 0x1;
inline constexpr WORD LIBFLAG_FCONTROL = 0x2;
inline constexpr WORD LIBFLAG_FHIDDEN = 0x4;
inline constexpr WORD LIBFLAG_FHASDISKIMAGE = 0x8;

// Bits combined in TYPEATTR::wTypeFlags; hidden and restricted together, as on the standard
// IUnknown entry, give 0x210.
inline constexpr WORD TYPEFLAG_FAPPOBJECT = 0x1;
inline constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
inline constexpr WORD TYPEFLAG_FLICENSED = 0x4;
inline constexpr WORD TYPEFLAG_FPREDECLID = 0x8;
inline constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
inline constexpr WORD TYPEFLAG_FCONTROL = 0x20;
// A dual interface can be called both through its virtual table and through IDispatch::Invoke.
inline constexpr WORD TYPEFLAG_FDUAL = 0x40;
inline constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
inline constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
inline constexpr WORD TYPEFLAG_FRESTRICTED = 0x200;
inline constexpr WORD TYPEFLAG_FAGGREGATABLE = 0x400;
inline constexpr WORD TYPEFLAG_FREPLACEABLE = 0x800;
inline constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;
inline constexpr WORD TYPEFLAG_FREVERSEBIND = 0x2000;
inline constexpr WORD TYPEFLAG_FPROXY = 0x4000;

inline constexpr WORD VARFLAG_FREADONLY = 0x1;
inline constexpr WORD VARFLAG_FSOURCE = 0x2;
inline constexpr WORD VARFLAG_FBINDABLE = 0x4;
inline constexpr WORD VARFLAG_FREQUESTEDIT = 0x8;
inline constexpr WORD VARFLAG_FDISPLAYBIND = 0x10;
inline constexpr WORD VARFLAG_FDEFAULTBIND = 0x20;
inline constexpr WORD VARFLAG_FHIDDEN = 0x40;
inline constexpr WORD VARFLAG_FRESTRICTED = 0x80;
inline constexpr WORD VARFLAG_FDEFAULTCOLLELEM = 0x100;
inline constexpr WORD VARFLAG_FUIDEFAULT = 0x200;
inline constexpr WORD VARFLAG_FNONBROWSABLE = 0x400;
inline constexpr WORD VARFLAG_FREPLACEABLE = 0x800;
inline constexpr WORD VARFLAG_FIMMEDIATEBIND = 0x1000;

// These match the VARFLAG_* bits except at 0x1 and 0x80: 0x1 is restricted here but read-only for
// a variable, and a variable's restricted bit is 0x80. Flags must therefore not be carried from
// one set to the other unchanged.
inline constexpr WORD FUNCFLAG_FRESTRICTED = 0x1;
inline constexpr WORD FUNCFLAG_FSOURCE = 0x2;
inline constexpr WORD FUNCFLAG_FBINDABLE = 0x4;
inline constexpr WORD FUNCFLAG_FREQUESTEDIT = 0x8;
inline constexpr WORD FUNCFLAG_FDISPLAYBIND = 0x10;
inline constexpr WORD FUNCFLAG_FDEFAULTBIND = 0x20;
inline constexpr WORD FUNCFLAG_FHIDDEN = 0x40;
inline constexpr WORD FUNCFLAG_FUSESGETLASTERROR = 0x80;
inline constexpr WORD FUNCFLAG_FDEFAULTCOLLELEM = 0x100;
inline constexpr WORD FUNCFLAG_FUIDEFAULT = 0x200;
inline constexpr WORD FUNCFLAG_FNONBROWSABLE = 0x400;
inline constexpr WORD FUNCFLAG_FREPLACEABLE = 0x800;
inline constexpr WORD FUNCFLAG_FIMMEDIATEBIND = 0x1000;

// Describe an interface's role in a coclass. Default and source together (0x3) mark the default
// event interface.
inline constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;
inline constexpr INT IMPLTYPEFLAG_FSOURCE = 0x2;
inline constexpr INT IMPLTYPEFLAG_FRESTRICTED = 0x4;
inline constexpr INT IMPLTYPEFLAG_FDEFAULTVTABLE = 0x8;

// Bits that combine: an in/out parameter has 0x3, and an out parameter that serves as the return
// value has 0xA.
inline constexpr USHORT PARAMFLAG_NONE = 0x0;
inline constexpr USHORT PARAMFLAG_FIN = 0x1;
inline constexpr USHORT PARAMFLAG_FOUT = 0x2;
inline constexpr USHORT PARAMFLAG_FLCID = 0x4;
inline constexpr USHORT PARAMFLAG_FRETVAL = 0x8;
inline constexpr USHORT PARAMFLAG_FOPT = 0x10;
// Tells that PARAMDESC::pparamdescex points to a default value; without this bit the pointer must
// not be followed.
inline constexpr USHORT PARAMFLAG_FHASDEFAULT = 0x20;

struct ARRAYDESC;

// Describes a type as a chain: a pointer to a pointer to VT_I4 is two VT_PTR nodes linked by
// `lptdesc`, then a node with VT_I4. `vt` selects the union member, and a plain type such as VT_I4
// uses none of them.
struct TYPEDESC {
    union {
        TYPEDESC* lptdesc;  // VT_PTR, VT_SAFEARRAY
        ARRAYDESC* lpadesc; // VT_CARRAY
        HREFTYPE hreftype;  // VT_USERDEFINED
    };
    VARTYPE vt;
};

struct IDLDESC {
    ULONG_PTR dwReserved;
    USHORT wIDLFlags;
};

// `cBytes` holds the size of this structure.
struct PARAMDESCEX {
    ULONG cBytes;
    VARIANTARG varDefaultValue;
};

struct PARAMDESC {
    PARAMDESCEX* pparamdescex;
    USHORT wParamFlags;
};

struct ELEMDESC {
    TYPEDESC tdesc;
    // Both views start with a pointer-sized field followed by a USHORT, so the flags lie at the
    // same offset in either.
    union {
        IDLDESC idldesc;
        PARAMDESC paramdesc;
    };
};

// Lent out by ITypeInfo::GetTypeAttr and given back to the same object through ReleaseTypeAttr.
// Copy what must outlast that call.
struct TYPEATTR {
    GUID guid;
    LCID lcid;
    DWORD dwReserved;
    MEMBERID memidConstructor;
    MEMBERID memidDestructor;
    LPOLESTR lpstrSchema;
    ULONG cbSizeInstance;
    TYPEKIND typekind;
    // The three counts bound the indexes for GetFuncDesc, GetVarDesc and GetRefTypeOfImplType,
    // which start at 0.
    WORD cFuncs;
    WORD cVars;
    WORD cImplTypes;
    // Counted in bytes, not entries: the 7 entries of IDispatch take 28 on SYS_WIN32 and 56 on
    // SYS_WIN64.
    WORD cbSizeVft;
    WORD cbAlignment;
    WORD wTypeFlags;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
    TYPEDESC tdescAlias;  // TKIND_ALIAS only
    IDLDESC idldescType;
};

// `lprgelemdescParam` points to `cParams` elements; the result type is kept apart in
// `elemdescFunc`. Goes back through ReleaseFuncDesc.
struct FUNCDESC {
    MEMBERID memid;
    SCODE* lprgscode;
    ELEMDESC* lprgelemdescParam;
    FUNCKIND funckind;
    INVOKEKIND invkind;
    CALLCONV callconv;
    SHORT cParams;
    SHORT cParamsOpt;
    // A byte offset into the virtual table, not an index: the entry after IUnknown's three lies at
    // 12 with 4-byte pointers and at 24 with 8-byte ones.
    SHORT oVft;
    SHORT cScodes;
    ELEMDESC elemdescFunc;
    WORD wFuncFlags;
};

// Check `varkind` before reading the union, since an offset read as `lpvarValue` would be a bad
// pointer. Goes back through ReleaseVarDesc.
struct VARDESC {
    MEMBERID memid;
    LPOLESTR lpstrSchema;
    union {
        ULONG oInst;          // VAR_PERINSTANCE, VAR_DISPATCH
        VARIANT* lpvarValue;  // VAR_CONST
    };
    ELEMDESC elemdescVar;
    WORD wVarFlags;
    VARKIND varkind;
};

// RegisterTypeLib builds the library's key from the identifier, version, locale and system here,
// so libraries that differ in just one of them are registered side by side.
struct TLIBATTR {
    GUID guid;
    LCID lcid;
    SYSKIND syskind;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
    WORD wLibFlags;
};

// The order of the methods is the order of the virtual table that callers were built against, so
// adding, removing or moving one breaks them.
struct ITypeInfo : IUnknown {
    static constexpr IID kIID = {0x00020401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attr) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** comp) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC** desc) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVarDesc(UINT index, VARDESC** desc) = 0;
    // The member's name first, then its parameters' names.
    virtual HRESULT STDMETHODCALLTYPE GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) = 0;
    // The handle has meaning only for the type information that gave it out; GetRefTypeInfo on
    // that same object turns it into an ITypeInfo.
    virtual HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE* ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT index, INT* flags) = 0;
    // The first name is the member's and any further ones are its parameters', so a call resolves
    // names for one member only.
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) = 0;
    virtual HRESULT STDMETHODCALLTYPE Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params,
                                             VARIANT* result, EXCEPINFO* exception, UINT* argError) = 0;
    // MEMBERID_NIL describes the type itself.
    virtual HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext,
                                                       BSTR* helpFile) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name,
                                                  WORD* ordinal) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMops(MEMBERID id, BSTR* mops) = 0;
    // `index` is the type's position in the library, the number that ITypeLib::GetTypeInfo takes.
    virtual HRESULT STDMETHODCALLTYPE GetContainingTypeLib(ITypeLib** lib, UINT* index) = 0;
    virtual void STDMETHODCALLTYPE ReleaseTypeAttr(TYPEATTR* attr) = 0;
    virtual void STDMETHODCALLTYPE ReleaseFuncDesc(FUNCDESC* desc) = 0;
    virtual void STDMETHODCALLTYPE ReleaseVarDesc(VARDESC* desc) = 0;

protected:
    // Protected so that nobody deletes an object through the interface, whose lifetime Release
    // governs. It is not virtual, because a virtual destructor would add entries to the published
    // table.
    ~ITypeInfo() = default;
};
inline constexpr const IID& IID_ITypeInfo = ITypeInfo::kIID;

// As with ITypeInfo, the method order is a binary contract.
struct ITypeLib : IUnknown {
    static constexpr IID kIID = {0x00020402, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // Returns the count itself instead of an HRESULT; type indexes run from 0 to one below it.
    virtual UINT STDMETHODCALLTYPE GetTypeInfoCount() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    // Gives the kind without handing out an ITypeInfo, which lets DispInterfaces filter the types
    // before it asks for one.
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR** attr) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** comp) = 0;
    // Index -1 describes the library itself.
    virtual HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext,
                                                       BSTR* helpFile) = 0;
    // On a match, copies the name's spelling in the library into `name`.
    virtual HRESULT STDMETHODCALLTYPE IsName(LPOLESTR name, ULONG hash, BOOL* found) = 0;
    // On entry `found` holds how many elements `infos` and `ids` can take, and on return how many
    // were filled.
    virtual HRESULT STDMETHODCALLTYPE FindName(LPOLESTR name, ULONG hash, ITypeInfo** infos, MEMBERID* ids,
                                               USHORT* found) = 0;
    // Takes back what GetLibAttr handed out; the structure must not be read afterwards.
    virtual void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR* attr) = 0;

protected:
    ~ITypeLib() = default;
};
inline constexpr const IID& IID_ITypeLib = ITypeLib::kIID;
