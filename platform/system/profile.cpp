#include "system/profile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "system/file_io.h"
#include "system/ini_text.h"
#include "system/paths.h"

namespace {

struct ProfilePath {
    std::filesystem::path path;
    bool in_windows_directory;
};

ProfilePath ResolveProfilePath(std::string_view file) {
    if (file.find_first_of("/\\") == std::string_view::npos) return {vx::WindowsDirectory() / std::string(file), true};
    return {vx::NativePath(file), false};
}

// A file is parsed again only when it changed: every write replaces it by rename (a new inode),
// and another program's edit changes its time or size.
std::shared_ptr<const vx::IniText> ReadProfile(LPCSTR file) {
    if (!file) return nullptr;
    const std::filesystem::path path = ResolveProfilePath(file).path;
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return nullptr;
    struct Cached {
        ino_t inode;
        off_t size;
        timespec modified;
        std::shared_ptr<const vx::IniText> text;
    };
    static std::map<std::string, Cached> cache;
    auto it = cache.find(path.string());
    if (it != cache.end() && it->second.inode == info.st_ino && it->second.size == info.st_size &&
        it->second.modified.tv_sec == info.st_mtim.tv_sec && it->second.modified.tv_nsec == info.st_mtim.tv_nsec)
        return it->second.text;
    auto bytes = vx::ReadFileBytes(path);
    if (!bytes) return nullptr;
    auto text = std::make_shared<const vx::IniText>(*bytes);
    cache[path.string()] = Cached{info.st_ino, info.st_size, info.st_mtim, text};
    return text;
}

// One pair of the same quote character around the whole value is not part of it.
std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

DWORD CopyValue(std::string_view value, LPSTR buffer, DWORD size) {
    const std::size_t count = std::min<std::size_t>(value.size(), size - 1);
    if (count) std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

// "a\0b\0\0". A list that does not fit keeps what fits in size - 2 bytes, then one NUL at
// size - 2 (the classic routine leaves the last byte alone and returns size - 2).
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.empty()) {
        buffer[0] = '\0';
        return 0;
    }
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    return size - 2;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// Leading blanks, a sign, then decimal digits or a lower-case "0x", "0o" or "0b" prefix and
// digits of that base ("010" is ten, "0X1f" is 0). The value wraps at 32 bits.
UINT ParseProfileInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        switch (text[i + 1]) {
            case 'x': base = 16; break;
            case 'o': base = 8; break;
            case 'b': base = 2; break;
            default: break;
        }
        if (base != 10) i += 2;
    }
    UINT value = 0;
    for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
        value = value * static_cast<UINT>(base) + static_cast<UINT>(DigitValue(text[i]));
    }
    return negative ? 0u - value : value;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, DWORD size,
                               LPCSTR file) {
    if (!buffer || size == 0) return 0;
    const auto profile = ReadProfile(file);
    if (!section) return CopyList(profile ? profile->SectionNames() : std::vector<std::string>{}, buffer, size);

    const std::string_view fallback = StripQuotes(vx::TrimTrailingBlanks(default_value ? default_value : ""));
    if (!key) {
        const auto keys = profile ? profile->KeyNames(section) : std::nullopt;
        return keys ? CopyList(*keys, buffer, size) : CopyValue(fallback, buffer, size);
    }
    const auto value = profile ? profile->Value(section, key) : std::nullopt;
    return value ? CopyValue(StripQuotes(*value), buffer, size) : CopyValue(fallback, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file) {
    const auto profile = ReadProfile(file);
    const auto value = profile && section && key ? profile->Value(section, key) : std::nullopt;
    if (!value) return static_cast<UINT>(default_value);
    const std::string_view text = StripQuotes(*value);
    return text.empty() ? static_cast<UINT>(default_value) : ParseProfileInt(text);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!section && !key && !value) return TRUE;  // the classic "flush the cache" call; nothing is cached
    if (!section || !file) return FALSE;
    const ProfilePath target = ResolveProfilePath(file);

    std::error_code ec;
    const bool exists = std::filesystem::exists(target.path, ec);
    vx::IniText profile;
    if (exists) {
        auto bytes = vx::ReadFileBytes(target.path);
        if (!bytes) return FALSE;  // a directory or an unreadable file stands there: never overwrite it
        profile = vx::IniText(*bytes);
    }

    bool changed = true;
    if (!key) {
        changed = profile.DeleteSection(section);
    } else if (!value) {
        changed = profile.DeleteKey(section, key);
    } else {
        profile.SetValue(section, key, value);
    }
    if (!changed) return TRUE;

    if (target.in_windows_directory) std::filesystem::create_directories(target.path.parent_path(), ec);
    return vx::WriteFileAtomically(target.path, profile.Bytes()) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file) {
    return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, file);
}
