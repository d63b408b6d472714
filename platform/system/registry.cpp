#include "system/registry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "system/file_io.h"
#include "system/file_lock.h"
#include "system/paths.h"
#include "system/registry_tree.h"

namespace vx {
namespace {

// An open key is its root and path, not a pointer into the tree: the tree is rebuilt whenever
// the file changes under us, and a key deleted through another handle must fail cleanly.
struct OpenKey {
    std::size_t root;
    std::vector<std::string> path;
    REGSAM access;
};

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

class Registry {
public:
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    std::mutex mutex;

    void SetFile(const std::filesystem::path& path) {
        file_ = path.empty() ? ConfigurationDirectory() / "registry.ini" : path;
        loaded_ = false;
    }
    const std::filesystem::path& file() const { return file_; }

    // Brings the tree up to date with the file (another process may have written it); with
    // `reread`, whatever the file's identity says. A missing file is an empty registry; a file
    // that cannot be read fails every call (ERROR_CANTREAD) and is never written over.
    LONG Sync(bool reread) {
        const auto identity = IdentityOf(file_);
        if (loaded_ && !reread && identity == identity_) return ERROR_SUCCESS;
        std::string bytes;
        const FileRead read = ReadExistingFile(file_, bytes);
        if (read == FileRead::unreadable) {
            loaded_ = false;
            return ERROR_CANTREAD;
        }
        tree_ = read == FileRead::read ? ParseRegistryFile(bytes) : RegistryTree{};
        identity_ = identity;
        loaded_ = true;
        return ERROR_SUCCESS;
    }

    // Takes the lock file beside the registry, then reads the file as it is now. A call that may
    // change the registry holds the lock while it reads, changes and writes the file, so another
    // process's change waits for it and none is written over.
    LONG LockForChange(std::optional<FileLock>& held) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        held.emplace(file_.string() + ".lock");
        if (!held->held()) return ERROR_CANTWRITE;
        return Sync(true);
    }

    // After a change, under the change lock (its taking made the folder): the whole tree to the file. On failure the change is dropped (the next
    // call re-reads the file) and the caller reports it.
    LONG Save() {
        if (!WriteFileAtomically(file_, SerializeRegistry(tree_))) {
            loaded_ = false;
            return ERROR_CANTWRITE;
        }
        identity_ = IdentityOf(file_);
        return ERROR_SUCCESS;
    }

    // The handle's key, or the error to return for the handle.
    struct Resolved {
        const OpenKey* handle = nullptr;
        RegistryKey* key = nullptr;
        LONG error = ERROR_SUCCESS;
    };
    Resolved Resolve(HKEY hkey) {
        static const OpenKey kRootHandles[] = {{0, {}, KEY_ALL_ACCESS}, {1, {}, KEY_ALL_ACCESS}, {2, {}, KEY_ALL_ACCESS}};
        const OpenKey* handle = nullptr;
        if (hkey == HKEY_CLASSES_ROOT) handle = &kRootHandles[0];
        if (hkey == HKEY_CURRENT_USER) handle = &kRootHandles[1];
        if (hkey == HKEY_LOCAL_MACHINE) handle = &kRootHandles[2];
        if (!handle) {
            const auto it = handles_.find(hkey);
            if (it == handles_.end()) return {nullptr, nullptr, ERROR_INVALID_HANDLE};
            handle = it->second.get();
        }
        RegistryKey* key = tree_.roots[handle->root].get();
        for (const std::string& name : handle->path) {
            key = key->Child(name);
            if (!key) return {handle, nullptr, ERROR_KEY_DELETED};
        }
        return {handle, key, ERROR_SUCCESS};
    }

    HKEY NewHandle(std::size_t root, std::vector<std::string> path, REGSAM access) {
        auto handle = std::make_unique<OpenKey>(OpenKey{root, std::move(path), access});
        const HKEY hkey = reinterpret_cast<HKEY>(handle.get());
        handles_.emplace(hkey, std::move(handle));
        return hkey;
    }

    bool CloseHandle(HKEY hkey) { return handles_.erase(hkey) > 0; }

private:
    Registry() { SetFile({}); }

    std::filesystem::path file_;
    RegistryTree tree_;
    bool loaded_ = false;
    std::optional<FileIdentity> identity_;
    std::map<HKEY, std::unique_ptr<OpenKey>> handles_;
};

std::string_view Name(LPCSTR name) { return name ? std::string_view(name) : std::string_view(); }

bool IsLegalKeyName(std::string_view name) {
    return name.size() <= 255 && std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Keys are stored with the characters that were written; a string value keeps its text up to
// the first NUL and always ends in exactly one NUL.
std::string StoredData(DWORD type, const BYTE* data, DWORD size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        bytes.resize(std::min(bytes.size(), bytes.find('\0')));
        bytes += '\0';
    }
    return bytes;
}

// Copies `bytes` the classic way: the size only when there is no buffer, ERROR_MORE_DATA
// (with the size needed) when the buffer is too small.
LONG CopyData(std::string_view bytes, LPBYTE data, LPDWORD size) {
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const auto needed = static_cast<DWORD>(bytes.size());
    if (data && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data && !bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    *size = needed;
    return ERROR_SUCCESS;
}

// Copies a name into a character buffer of `*size` characters (the NUL included).
LONG CopyName(std::string_view name, LPSTR buffer, LPDWORD size) {
    if (!buffer || !size) return ERROR_INVALID_PARAMETER;
    if (name.size() >= *size) return ERROR_MORE_DATA;
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Whether a call may change the registry: one that may is serialised with the other processes'
// changes and works on the file as it is now.
enum class Intent { read, change };

// Brings the registry up to date for a call; one that may change it keeps the change lock in
// `held` for its length.
LONG Prepare(Registry& registry, Intent intent, std::optional<FileLock>& held) {
    return intent == Intent::read ? registry.Sync(false) : registry.LockForChange(held);
}

// Opens or creates `subkey` below `parent` with `access`.
LONG OpenOrCreate(HKEY parent, LPCSTR subkey, REGSAM access, bool create, PHKEY result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    auto& registry = Registry::Instance();
    std::scoped_lock lock(registry.mutex);
    std::optional<FileLock> held;
    if (const LONG error = Prepare(registry, create ? Intent::change : Intent::read, held); error != ERROR_SUCCESS) return error;
    const auto resolved = registry.Resolve(parent);
    if (resolved.error != ERROR_SUCCESS) return resolved.error;

    std::vector<std::string> path = resolved.handle->path;
    RegistryKey* key = resolved.key;
    bool created_any = false;
    for (const std::string_view name : SplitKeyPath(Name(subkey))) {
        RegistryKey* child = key->Child(name);
        if (!child) {
            if (!create) return ERROR_FILE_NOT_FOUND;
            if (!IsLegalKeyName(name)) return ERROR_INVALID_PARAMETER;
            if (!created_any && !(resolved.handle->access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
            bool created = false;
            child = &key->ChildOrNew(name, created);
            created_any = true;
        }
        path.emplace_back(child->name());
        key = child;
    }
    if (created_any) {
        if (const LONG saved = registry.Save(); saved != ERROR_SUCCESS) return saved;
    }
    if (disposition) *disposition = created_any ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = registry.NewHandle(resolved.handle->root, std::move(path), access);
    return ERROR_SUCCESS;
}

// Runs `operation(key, registry)` on the handle's key after checking that the handle allows
// `needed`; the operation returns the call's result.
template <class Operation>
LONG WithKey(HKEY hkey, REGSAM needed, Intent intent, Operation operation) {
    auto& registry = Registry::Instance();
    std::scoped_lock lock(registry.mutex);
    std::optional<FileLock> held;
    if (const LONG error = Prepare(registry, intent, held); error != ERROR_SUCCESS) return error;
    const auto resolved = registry.Resolve(hkey);
    if (resolved.error != ERROR_SUCCESS) return resolved.error;
    if ((resolved.handle->access & needed) != needed) return ERROR_ACCESS_DENIED;
    return operation(*resolved.key, registry);
}

bool IsRootHandle(HKEY key) {
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

// Walks `subkey` below `key`; nothing when a name is missing.
RegistryKey* Descend(RegistryKey& key, std::string_view subkey, RegistryKey** parent) {
    RegistryKey* current = &key;
    *parent = nullptr;
    for (const std::string_view name : SplitKeyPath(subkey)) {
        *parent = current;
        current = current->Child(name);
        if (!current) return nullptr;
    }
    return current;
}

}  // namespace

void SetRegistryFile(const std::filesystem::path& path) {
    auto& registry = Registry::Instance();
    std::scoped_lock lock(registry.mutex);
    registry.SetFile(path);
}

std::filesystem::path RegistryFile() {
    auto& registry = Registry::Instance();
    std::scoped_lock lock(registry.mutex);
    return registry.file();
}

}  // namespace vx

using vx::RegistryKey;

LONG RegOpenKeyExA(HKEY key, LPCSTR subkey, DWORD, REGSAM access, PHKEY result) {
    return vx::OpenOrCreate(key, subkey, access, false, result, nullptr);
}

LONG RegOpenKeyA(HKEY key, LPCSTR subkey, PHKEY result) {
    return vx::OpenOrCreate(key, subkey, KEY_ALL_ACCESS, false, result, nullptr);
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subkey, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition) {
    return vx::OpenOrCreate(key, subkey, access, true, result, disposition);
}

LONG RegCreateKeyA(HKEY key, LPCSTR subkey, PHKEY result) {
    return vx::OpenOrCreate(key, subkey, KEY_ALL_ACCESS, true, result, nullptr);
}

LONG RegCloseKey(HKEY key) {
    if (vx::IsRootHandle(key)) return ERROR_SUCCESS;
    auto& registry = vx::Registry::Instance();
    std::scoped_lock lock(registry.mutex);
    return registry.CloseHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    return vx::WithKey(key, KEY_QUERY_VALUE, vx::Intent::read, [&](RegistryKey& k, vx::Registry&) -> LONG {
        const vx::RegistryValue* value = k.FindValue(vx::Name(name));
        if (!value) return ERROR_FILE_NOT_FOUND;
        if (type) *type = value->type;
        return vx::CopyData(value->data, data, size);
    });
}

LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!data && size > 0) return ERROR_INVALID_PARAMETER;
    return vx::WithKey(key, KEY_SET_VALUE, vx::Intent::change, [&](RegistryKey& k, vx::Registry& registry) {
        k.SetValue(vx::Name(name), type, vx::StoredData(type, data, size));
        return registry.Save();
    });
}

LONG RegDeleteValueA(HKEY key, LPCSTR name) {
    return vx::WithKey(key, KEY_SET_VALUE, vx::Intent::change, [&](RegistryKey& k, vx::Registry& registry) {
        return k.RemoveValue(vx::Name(name)) ? registry.Save() : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subkey) {
    if (!subkey) return ERROR_INVALID_PARAMETER;
    return vx::WithKey(key, 0, vx::Intent::change, [&](RegistryKey& k, vx::Registry& registry) -> LONG {
        RegistryKey* parent = nullptr;
        RegistryKey* target = vx::Descend(k, subkey, &parent);
        if (!target) return ERROR_FILE_NOT_FOUND;
        if (!parent || !target->children().empty()) return ERROR_ACCESS_DENIED;  // a root, or subkeys remain
        parent->RemoveChild(target->name());
        return registry.Save();
    });
}

LONG RegDeleteTreeA(HKEY key, LPCSTR subkey) {
    return vx::WithKey(key, 0, vx::Intent::change, [&](RegistryKey& k, vx::Registry& registry) -> LONG {
        RegistryKey* parent = nullptr;
        RegistryKey* target = vx::Descend(k, vx::Name(subkey), &parent);
        if (!target) return ERROR_FILE_NOT_FOUND;
        if (parent) {
            parent->RemoveChild(target->name());
        } else {
            target->ClearChildren();
            target->ClearValues();
        }
        return registry.Save();
    });
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD, LPSTR key_class, LPDWORD class_size,
                   PFILETIME last_write) {
    return vx::WithKey(key, KEY_ENUMERATE_SUB_KEYS, vx::Intent::read, [&](RegistryKey& k, vx::Registry&) -> LONG {
        if (index >= k.children().size()) return ERROR_NO_MORE_ITEMS;
        const auto& child = std::next(k.children().begin(), index)->second;
        const LONG copied = vx::CopyName(child->name(), name, name_size);
        if (copied != ERROR_SUCCESS) return copied;
        if (key_class && class_size && *class_size > 0) key_class[0] = '\0';
        if (class_size) *class_size = 0;
        if (last_write) *last_write = FILETIME{0, 0};  // write times are not kept
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD name_size) {
    return RegEnumKeyExA(key, index, name, &name_size, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD data_size) {
    return vx::WithKey(key, KEY_QUERY_VALUE, vx::Intent::read, [&](RegistryKey& k, vx::Registry&) -> LONG {
        if (index >= k.values().size()) return ERROR_NO_MORE_ITEMS;
        const vx::RegistryValue& value = k.values()[index];
        const LONG copied = vx::CopyName(value.name, name, name_size);
        if (copied != ERROR_SUCCESS) return copied;
        if (type) *type = value.type;
        return vx::CopyData(value.data, data, data_size);
    });
}

LONG RegQueryValueA(HKEY key, LPCSTR subkey, LPSTR value, PLONG size) {
    return vx::WithKey(key, 0, vx::Intent::read, [&](RegistryKey& k, vx::Registry&) -> LONG {
        RegistryKey* parent = nullptr;
        RegistryKey* target = vx::Descend(k, vx::Name(subkey), &parent);
        if (!target) return ERROR_FILE_NOT_FOUND;
        const vx::RegistryValue* unnamed = target->FindValue("");
        const std::string text = unnamed ? unnamed->data : std::string(1, '\0');
        if (!size) return value ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
        DWORD capacity = *size < 0 ? 0 : static_cast<DWORD>(*size);
        const LONG copied = vx::CopyData(text, reinterpret_cast<LPBYTE>(value), &capacity);
        *size = static_cast<LONG>(capacity);
        return copied;
    });
}

LONG RegSetValueA(HKEY key, LPCSTR subkey, DWORD type, LPCSTR data, DWORD) {
    if (type != REG_SZ || !data) return ERROR_INVALID_PARAMETER;
    vx::UniqueHKey target;
    if (const LONG opened = RegCreateKeyExA(key, subkey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, target.put(), nullptr);
        opened != ERROR_SUCCESS) {
        return opened;
    }
    return RegSetValueExA(target.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                          static_cast<DWORD>(std::strlen(data) + 1));
}
