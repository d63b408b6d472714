// The standard OLE types library, built into the platform as the original system ships it
// beside every installation, so that other libraries' references to OLE_COLOR, IFontDisp and
// the like resolve.
#pragma once

#include <memory>
#include <string_view>

#include "typelib/model.h"

namespace vx::typelib {

inline constexpr GUID LIBID_stdole = {0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::shared_ptr<const Library> StandardOleTypes();

// A library the platform carries built in, by identifier, or null.
std::shared_ptr<const Library> FindBuiltInLibrary(const GUID& libid);
// The same, by the file name a source's importlib names ("stdole2.tlb", "stdole32.tlb").
std::shared_ptr<const Library> FindBuiltInLibraryFile(std::string_view fileName);

}  // namespace vx::typelib
