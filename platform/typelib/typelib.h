// Loading and registering type libraries, with the classic entry points.
#pragma once

#include <cstdint>
#include <span>

#include "typelib/typeinfo.h"

// `path` names a binary type library file, or a module whose resource TYPELIB 1 holds one.
HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib);

// Registration lives under HKEY_CLASSES_ROOT as on the original system:
//   TypeLib\{libid}\<major>.<minor>            (default) = the library's help string
//   TypeLib\{libid}\<major>.<minor>\<lcid>\win32  (default) = the library's path
//   TypeLib\{libid}\<major>.<minor>\FLAGS      (default) = LIBFLAG_* in decimal
//   TypeLib\{libid}\<major>.<minor>\HELPDIR    (default) = the help directory
//   Interface\{iid}                            (default) = the dispinterface's name
//   Interface\{iid}\TypeLib                    (default) = {libid}, Version = "<major>.<minor>"
// Versions and locales are written in hexadecimal, as the original system writes them.

// Loads the registered library of that major version whose minor version is `minor` or the
// nearest above; the locale falls back to its primary language, then to 0.
HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** lib);
HRESULT RegisterTypeLib(ITypeLib* lib, OLECHAR* path, OLECHAR* helpDir);
// Removes one version and locale, the dispinterfaces' keys, and every key left empty by that.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);

namespace vx {

// A library from the bytes of a binary type library (a file's or a resource's contents).
HRESULT LoadTypeLibFromBytes(std::span<const std::uint8_t> bytes, ITypeLib** lib);

}  // namespace vx
