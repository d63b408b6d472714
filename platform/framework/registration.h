// Self-registration helpers: what a control module writes into, and removes from, the registry
// so that containers can create its classes, list its control and find its type library.
#pragma once

#include "com/guid.h"

inline constexpr int afxRegDefault = 0x0000;
inline constexpr int afxRegInsertable = 0x0001;

// Under HKEY_CLASSES_ROOT, the key CLSID\{clsid} with the user type name, InprocServer32 (the
// module's file), ProgID, Control, ToolboxBitmap32, MiscStatus, TypeLib and Version; and the
// key <progId> with its CLSID.
BOOL AfxOleRegisterControlClass(HINSTANCE module, REFCLSID clsid, LPCSTR progId, UINT typeNameId, UINT bitmapId,
                                int flags, DWORD miscStatus, REFGUID typeLib, WORD major, WORD minor);
// The key CLSID\{clsid} with the page's name and InprocServer32.
BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid, UINT nameId);
// Removes the class's key and, when given, its ProgID key.
BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCSTR progId);
// Registers the type library held in `fileName` (the module's own file when null).
BOOL AfxOleRegisterTypeLib(HINSTANCE module, REFGUID typeLib, LPCSTR fileName, LPCSTR helpDir);
// Removes every registered version and locale of the library.
BOOL AfxOleUnregisterTypeLib(REFGUID typeLib);
