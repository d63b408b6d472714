// The standard OLE types library, built into the platform as the original system ships it
// beside every installation, so that other libraries' references to OLE_COLOR, IFontDisp and
// the like resolve.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "typelib/model.h"

namespace vx::typelib {

inline constexpr GUID LIBID_stdole = {0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::shared_ptr<const Library> StandardOleTypes();

// How another library's file refers to a built-in library and its types. References resolve
// against the system's own copy of the library, so a type it declares with a GUID is named by
// that GUID, and one it declares without (IFontDisp, IPictureDisp are aliases there) by its
// position in that copy.
struct ImportedTypeKey {
    std::string_view name;
    GUID guid;             // GUID_NULL: named by position
    std::uint32_t index;   // the position
    TYPEKIND kind;         // its kind there
};

struct ImportRecord {
    std::string_view fileName;
    LCID lcid;
    std::span<const ImportedTypeKey> types;
};

// What a file records about the built-in library `libid`, or null.
const ImportRecord* FindImportRecord(const GUID& libid);

// A library the platform carries built in, by identifier, or null.
std::shared_ptr<const Library> FindBuiltInLibrary(const GUID& libid);
// The same, by the file name a source's importlib names ("stdole2.tlb", "stdole32.tlb").
std::shared_ptr<const Library> FindBuiltInLibraryFile(std::string_view fileName);

}  // namespace vx::typelib
