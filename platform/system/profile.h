// Profile (INI) files with the classic routines' semantics. A file given by bare name lives in
// the Windows directory (system/paths.h). Every read asks the file whether it changed since it
// was last parsed (one fstat of the file kept open) and every change rewrites it atomically, so
// programs sharing a file see each other's writes at their next read.
#pragma once

#include "base/types.h"

// Copies the value of `key` in `section`, blanks around it and one pair of matching quotes
// removed, cut to size - 1 characters; returns the count copied. An absent file, section or key
// copies `default_value` (trailing blanks and matching quotes removed; null is ""). A null key
// lists the section's key names (the default when it has none) and a null section lists the
// file's section names, each name followed by a NUL and the list by one more; a list that does not
// fit is cut at size - 2.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, DWORD size,
                               LPCSTR file);

// The integer at the start of the value: leading blanks, an optional sign, then decimal digits
// or a lower-case "0x", "0o" or "0b" prefix and digits of that base, wrapping at 32 bits; 0 when no digit starts the value. The
// default when the key is absent or its value is empty.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file);

// Sets the key's value, creating the file, section and key as needed (the key keeps the spelling
// it has in the file). A null value deletes the key, a null key deletes the section with all its
// keys. FALSE when the file cannot be written (its folder missing, a directory in its place).
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// The section names, as GetPrivateProfileStringA with a null section gives them.
DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file);
