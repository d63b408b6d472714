/*
 * Builds the stdole library in memory and records how other files refer to its types. Lookups by
 * identifier or file name lead to the one shared copy that StandardOleTypes creates, or to null
 * for other libraries. Build and kStandardOleKeys list the same type names in different orders, so
 * a change to the types in one has to be carried over to the other by name, not by position.
 */
#include "typelib/standard_types.h"

#include <cctype>

namespace vx::typelib {
namespace {

// A null `base` leaves `implemented` empty, which IUnknown needs as the root. Otherwise `base`
// must name a type in this same library.
TypeEntry Interface(std::string name, const GUID& iid, const char* base) {
    TypeEntry t;
    t.kind = TKIND_INTERFACE;
    t.name = std::move(name);
    t.guid = iid;
    t.flags = TYPEFLAG_FHIDDEN | TYPEFLAG_FRESTRICTED;
    if (base) t.implemented.push_back({{kThisLibrary, base}, 0});
    return t;
}

TypeEntry DispInterface(std::string name, std::string doc, const GUID& iid) {
    TypeEntry t;
    t.kind = TKIND_DISPATCH;
    t.name = std::move(name);
    t.doc = std::move(doc);
    t.guid = iid;
    t.flags = TYPEFLAG_FDISPATCHABLE;
    // The reference is by name within this library, so Build must also list IDispatch or the name
    // would not resolve.
    t.implemented.push_back({{kThisLibrary, "IDispatch"}, 0});
    return t;
}

// The entry's GUID stays zero here; the identifiers that files use for the aliases are in
// kStandardOleKeys. With `pointers` left at 0, the alias is as large as `vt`, 4 bytes for VT_UI4.
TypeEntry Alias(std::string name, VARTYPE vt) {
    TypeEntry t;
    t.kind = TKIND_ALIAS;
    t.name = std::move(name);
    t.aliasOf.vt = vt;
    return t;
}

Library Build() {
    Library lib;
    lib.name = "stdole";
    lib.doc = "OLE Automation";
    lib.libid = LIBID_stdole;
    lib.majorVersion = 2;
    lib.minorVersion = 0;
    lib.lcid = 0;
    lib.syskind = SYS_WIN32;
    lib.types = {
        Interface("IUnknown", IID_IUnknown, nullptr),
        Interface("IDispatch", IID_IDispatch, "IUnknown"),
        Alias("OLE_COLOR", VT_UI4),
        Alias("OLE_HANDLE", VT_I4),
        Alias("OLE_XPOS_PIXELS", VT_I4),
        Alias("OLE_YPOS_PIXELS", VT_I4),
        Alias("OLE_XSIZE_PIXELS", VT_I4),
        Alias("OLE_YSIZE_PIXELS", VT_I4),
        DispInterface("IFontDisp", "Font object",
                      {0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}}),
        DispInterface("IPictureDisp", "Picture object",
                      {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}}),
    };
    return lib;
}

// The OLE_* aliases have identifiers that differ only in the first field.
constexpr GUID OleTypeGuid(DWORD data1) { return {data1, 0xBE0F, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}}; }

// The types' identities in the system's stdole2.tlb.
constexpr ImportedTypeKey kStandardOleKeys[] = {
    {"IUnknown", IID_IUnknown, 3, TKIND_INTERFACE},
    {"IDispatch", IID_IDispatch, 4, TKIND_INTERFACE},
    {"OLE_COLOR", OleTypeGuid(0x66504301), 6, TKIND_ALIAS},
    {"OLE_XPOS_PIXELS", OleTypeGuid(0x66504302), 7, TKIND_ALIAS},
    {"OLE_YPOS_PIXELS", OleTypeGuid(0x66504303), 8, TKIND_ALIAS},
    {"OLE_XSIZE_PIXELS", OleTypeGuid(0x66504304), 9, TKIND_ALIAS},
    {"OLE_YSIZE_PIXELS", OleTypeGuid(0x66504305), 10, TKIND_ALIAS},
    {"OLE_HANDLE", OleTypeGuid(0x66504313), 19, TKIND_ALIAS},
    {"IFontDisp", GUID_NULL, 32, TKIND_ALIAS},
    {"IPictureDisp", GUID_NULL, 36, TKIND_ALIAS},
};

// Holds a span over kStandardOleKeys, not a copy; both have static storage, so the view stays
// valid.
constexpr ImportRecord kStandardOleRecord = {"stdole2.tlb", 0, kStandardOleKeys};

// The casts matter because std::tolower is undefined for negative values, which a plain char above
// 127 can have.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::shared_ptr<const Library> StandardOleTypes() {
    // Built on the first call; C++ makes the initialisation of a local static run once even when
    // threads race. Later calls share the same const object.
    static const std::shared_ptr<const Library> library = std::make_shared<const Library>(Build());
    return library;
}

// The pointer refers to a static record, so the caller does not free it.
const ImportRecord* FindImportRecord(const GUID& libid) {
    return libid == LIBID_stdole ? &kStandardOleRecord : nullptr;
}

std::shared_ptr<const Library> FindBuiltInLibrary(const GUID& libid) {
    return libid == LIBID_stdole ? StandardOleTypes() : nullptr;
}

// Compares the whole string, so a name with a directory in front does not match.
std::shared_ptr<const Library> FindBuiltInLibraryFile(std::string_view fileName) {
    // The 32-bit and the later name both mean the standard types library.
    if (EqualsIgnoringCase(fileName, "stdole2.tlb") || EqualsIgnoringCase(fileName, "stdole32.tlb"))
        return StandardOleTypes();
    return nullptr;
}

}  // namespace vx::typelib
