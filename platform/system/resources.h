// Resources and string tables of modules. A module hands its resources to the platform when it
// is loaded, through a static registration object that takes them back when it is unloaded:
// either as a compiled resource file (.res, system/resources_file.h), whose string-table
// bundles become its strings,
//
//   static const vx::ResourceRegistration registration =
//       vx::RegisterResourceFile(vx::ModuleFromAddress(&registration), kResourceFileBytes);
//
// or as a table of resources (type, name, bytes) and a table of strings (id, text):
//
//   const vx::ResourceEntry kResources[] = {{RT_BITMAP, MAKEINTRESOURCEA(1), kToolboxBitmap}, ...};
//   const vx::StringEntry kStrings[] = {{1, "Tessarin Command Button"}, ...};
//   static const vx::ResourceRegistration registration =
//       vx::RegisterModuleResources(vx::ModuleFromAddress(&registration), kResources, kStrings);
//
// The platform and the host register theirs with tables.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "base/types.h"
#include "system/module.h"

inline LPSTR MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name) >> 16 == 0; }

inline const LPCSTR RT_CURSOR = MAKEINTRESOURCEA(1);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);
inline const LPCSTR RT_ICON = MAKEINTRESOURCEA(3);
inline const LPCSTR RT_MENU = MAKEINTRESOURCEA(4);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCEA(5);
inline const LPCSTR RT_STRING = MAKEINTRESOURCEA(6);
inline const LPCSTR RT_ACCELERATOR = MAKEINTRESOURCEA(9);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCEA(10);
inline const LPCSTR RT_GROUP_CURSOR = MAKEINTRESOURCEA(12);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCEA(14);
inline const LPCSTR RT_VERSION = MAKEINTRESOURCEA(16);

// Types and names are integer ids (MAKEINTRESOURCEA) or texts ("TYPELIB"; compared without
// regard to case; "#12" means id 12, as the classic lookup reads it).
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
void* LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string `id` of the module's string table, cut to size - 1 characters, and returns
// the count; 0 (and an empty buffer) when the string does not exist or is empty. With size 0
// the buffer receives a read-only pointer to the string itself, as the classic call gives.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

namespace vx {

struct ResourceEntry {
    LPCSTR type;
    LPCSTR name;
    std::span<const BYTE> bytes;
};

struct StringEntry {
    UINT id;
    const char* text;
};

// Keeps one module's resources registered for its life (the platform holds its own copy of
// the bytes, so the tables may be temporaries). A null module means the running program.
class [[nodiscard]] ResourceRegistration {
public:
    ResourceRegistration() = default;
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;
    ResourceRegistration(ResourceRegistration&& other) noexcept : serial_(std::exchange(other.serial_, 0)) {}
    ResourceRegistration& operator=(ResourceRegistration&& other) noexcept;
    ~ResourceRegistration();

private:
    friend ResourceRegistration RegisterModuleResources(HINSTANCE, std::span<const ResourceEntry>,
                                                        std::span<const StringEntry>);
    friend ResourceRegistration RegisterResourceFile(HINSTANCE, std::span<const BYTE>);
    explicit ResourceRegistration(unsigned serial) : serial_(serial) {}

    unsigned serial_ = 0;
};

ResourceRegistration RegisterModuleResources(HINSTANCE module, std::span<const ResourceEntry> resources,
                                             std::span<const StringEntry> strings);
// Registers every entry of the resource file, and the strings of its RT_STRING bundles in
// the module's string table (as Windows-1252 text). Registers nothing when the bytes are not
// a well-formed resource file.
ResourceRegistration RegisterResourceFile(HINSTANCE module, std::span<const BYTE> resourceFile);

}  // namespace vx
