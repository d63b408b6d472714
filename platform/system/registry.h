// The registry: keys under HKEY_CLASSES_ROOT, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, each
// holding named values and subkeys, with the classic Reg* calls. It lives in one per-user file
// (system/registry_tree.h tells its form), re-read when another process has changed it and
// rewritten atomically after every change. A call that may change it holds a lock file beside
// it (registry.ini.lock) from its read to its write, so processes' changes take turns and none
// is lost. A registry file that exists but cannot be read fails every call with ERROR_CANTREAD
// and is never replaced. Key and value names are compared without regard to case; a key keeps
// the spelling it was created with.
#pragma once

#include <filesystem>

#include "base/hresult.h"
#include "base/types.h"

using REGSAM = DWORD;
using PHKEY = HKEY*;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;
using PLONG = LONG*;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    void* lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

// Access rights. A handle refuses what it was not opened for (ERROR_ACCESS_DENIED).
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_EXECUTE = KEY_READ;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr LONG ERROR_KEY_DELETED = 1018;  // the handle's key has been deleted meanwhile

LONG RegOpenKeyExA(HKEY key, LPCSTR subkey, DWORD options, REGSAM access, PHKEY result);
LONG RegOpenKeyA(HKEY key, LPCSTR subkey, PHKEY result);  // full access
LONG RegCreateKeyExA(HKEY key, LPCSTR subkey, DWORD reserved, LPSTR key_class, DWORD options, REGSAM access,
                     LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LONG RegCreateKeyA(HKEY key, LPCSTR subkey, PHKEY result);  // full access
LONG RegCloseKey(HKEY key);

// A null or empty name is the key's unnamed ("default") value. Strings (REG_SZ, REG_EXPAND_SZ)
// are kept up to their first NUL and given back with one NUL, counted in the size.
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, LPCSTR name);

// The classic call: fails with ERROR_ACCESS_DENIED while the key has subkeys (and for an empty
// subkey: the key to delete is always named below the handle).
LONG RegDeleteKeyA(HKEY key, LPCSTR subkey);
// The subkey with everything below it; with a null or empty subkey, every value and subkey of
// `key` (the key itself stays).
LONG RegDeleteTreeA(HKEY key, LPCSTR subkey);

// Subkeys in order of their names (without regard to case). `name_size` holds the buffer's
// size in characters and receives the name's length without the NUL.
LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD reserved, LPSTR key_class,
                   LPDWORD class_size, PFILETIME last_write);
LONG RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD name_size);
// Values in the order they were first set.
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD data_size);

// The unnamed value of a subkey (null or empty: of `key` itself) as text. A key without an
// unnamed value reads as "". RegSetValueA creates the subkey as needed; `type` must be REG_SZ.
LONG RegQueryValueA(HKEY key, LPCSTR subkey, LPSTR value, PLONG size);
LONG RegSetValueA(HKEY key, LPCSTR subkey, DWORD type, LPCSTR data, DWORD size);

namespace vx {

// Default: $XDG_CONFIG_HOME/tessarin/registry.ini (else under ~/.config). Open handles stay
// valid names of keys and are resolved in the new file. An empty path restores the default.
void SetRegistryFile(const std::filesystem::path& path);
std::filesystem::path RegistryFile();

}  // namespace vx

#include "portable/system/unique_hkey.h"
