#include "window/dialog_icon.h"

#include "window/dialog_system_icons.h"

#include <vector>

#include "gdi/image/byte_cursor.h"
#include "gdi/image/icon_handle.h"
#include "system/resources.h"

namespace {

constexpr std::size_t kGroupHeader = 6;
constexpr std::size_t kGroupEntry = 14;  // the file's 16-byte entry with a WORD id for the offset

std::span<const BYTE> ResourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    HRSRC resource = FindResourceA(instance, name, type);
    if (!resource) return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(instance, resource))), SizeofResource(instance, resource)};
}

// An ICO file of the group's first image: the group's header and entry with the image's offset
// in place of its id, then the image.
std::vector<BYTE> IconFileOfGroup(HINSTANCE instance, std::span<const BYTE> group) {
    vx::ByteCursor cursor(group);
    cursor.Skip(4);
    const WORD count = cursor.U16();
    const auto entry = cursor.Take(kGroupEntry);
    if (!cursor.ok() || count == 0) return {};
    const WORD id = static_cast<WORD>(entry[12] | (entry[13] << 8));
    const auto image = ResourceBytes(instance, MAKEINTRESOURCEA(id), RT_ICON);
    if (image.empty()) return {};
    std::vector<BYTE> file{0, 0, 1, 0, 1, 0};
    file.insert(file.end(), entry.begin(), entry.begin() + 12);
    constexpr DWORD offset = kGroupHeader + 16;
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<BYTE>(offset >> shift));
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    const auto group = ResourceBytes(instance, name, RT_GROUP_ICON);
    // The program's own resources (no module) come before the system's icons.
    if (group.size() < kGroupHeader + kGroupEntry) return instance ? nullptr : vx::CreateSystemIcon(name);
    const std::vector<BYTE> file = IconFileOfGroup(instance, group);
    auto icon = vx::DecodeIco(file);
    return icon ? vx::CreateIconFromImage(*icon) : nullptr;
}
