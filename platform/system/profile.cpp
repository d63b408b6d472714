#include "system/profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/file_descriptor.h"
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

// What a file's status says about its contents and its place: an edit in place changes the size
// or the modification time, a rename of the file itself its change time, and a write by rename
// over it (as every write here makes) unlinks it, so its link count drops to zero.
struct Stamp {
    off_t size;
    timespec modified;
    timespec changed;
    nlink_t links;
    bool operator==(const Stamp& o) const {
        return size == o.size && links == o.links && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

Stamp StampOf(const struct stat& info) { return {info.st_size, info.st_mtim, info.st_ctim, info.st_nlink}; }

std::optional<std::string> ReadAll(int fd, off_t size) {
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(size, 0)), '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() + 4096);
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

// A profile file as last parsed, with the file held open: asking the open file whether it
// changed costs one fstat, where a stat by name walks the whole path on every read.
struct CachedProfile {
    std::string path;
    vx::FileDescriptor file;
    Stamp stamp;
    std::shared_ptr<const vx::IniText> text;
};

class ProfileCache {
public:
    std::shared_ptr<const vx::IniText> Read(std::string_view file) {
        std::lock_guard guard(lock_);
        const std::string& path = Resolve(file);
        const auto cached = std::ranges::find(files_, path, &CachedProfile::path);
        if (cached != files_.end()) {
            struct stat info{};
            if (::fstat(cached->file.get(), &info) == 0 && StampOf(info) == cached->stamp) return cached->text;
            files_.erase(cached);
        }
        vx::FileDescriptor opened(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat info{};
        if (opened.get() < 0 || ::fstat(opened.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
        auto bytes = ReadAll(opened.get(), info.st_size);
        if (!bytes) return nullptr;
        auto text = std::make_shared<const vx::IniText>(*bytes);
        // A program that reads many files keeps no more than a handful open.
        constexpr std::size_t kMaxOpenFiles = 16;
        if (files_.size() >= kMaxOpenFiles) files_.erase(files_.begin());
        files_.push_back(CachedProfile{path, std::move(opened), StampOf(info), text});
        return text;
    }

private:
    // The path of a name, worked out again only when the name or the Windows directory changes.
    const std::string& Resolve(std::string_view file) {
        const std::filesystem::path windows = vx::WindowsDirectory();
        if (file != resolvedName_ || windows.native() != resolvedWindows_) {
            resolvedPath_ = ResolveProfilePath(file).path.native();
            resolvedName_ = file;
            resolvedWindows_ = windows.native();
        }
        return resolvedPath_;
    }

    std::mutex lock_;
    std::vector<CachedProfile> files_;  // oldest first
    std::string resolvedName_;
    std::string resolvedWindows_;
    std::string resolvedPath_;
};

std::shared_ptr<const vx::IniText> ReadProfile(LPCSTR file) {
    static ProfileCache cache;
    return file ? cache.Read(file) : nullptr;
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
        // A section without keys lists as a missing one: the default.
        return keys && !keys->empty() ? CopyList(*keys, buffer, size) : CopyValue(fallback, buffer, size);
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
    if (!section && !key && !value) return TRUE;  // the classic "flush the cache" call; reads always check the file
    if (!section || !file) return FALSE;
    const ProfilePath target = ResolveProfilePath(file);

    std::string bytes;
    const vx::FileRead read = vx::ReadExistingFile(target.path, bytes);
    if (read == vx::FileRead::unreadable) return FALSE;  // something stands there that we cannot read: never overwrite it
    vx::IniText profile = read == vx::FileRead::read ? vx::IniText(bytes) : vx::IniText();

    bool changed = true;
    if (!key) {
        changed = profile.DeleteSection(section);
    } else if (!value) {
        changed = profile.DeleteKey(section, key);
    } else {
        profile.SetValue(section, key, value);
    }
    if (!changed) return TRUE;

    std::error_code ec;
    if (target.in_windows_directory) std::filesystem::create_directories(target.path.parent_path(), ec);
    return vx::WriteFileAtomically(target.path, profile.Bytes()) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file) {
    return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, file);
}
