/*
 * Loads, frees and searches shared objects through the dynamic linker, with the address an object
 * is mapped at serving as its module handle. LoadLibraryA records the linker's own handle, a load
 * count and the path in one table guarded by a mutex; FreeLibrary and ModulePath look modules up
 * there. A module that entered the process another way is not in the table, so its path comes from
 * dladdr, while GetProcAddress reopens a module just for the length of one lookup.
 */
#include "system/module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "system/ini_text.h"
#include "system/paths.h"

namespace vx {
namespace {

struct LoadedModule {
    void* handle;
    int loads;
    std::filesystem::path path;
};

// Keyed by base address. Hold the mutex for every access to the map, and release it before calling
// ModulePath, which locks it too.
struct LoadedModules {
    std::mutex mutex;
    std::map<HMODULE, LoadedModule> modules;

    static LoadedModules& Instance() {
        static LoadedModules loaded;
        return loaded;
    }
};

// The link map's l_ld points at the module's dynamic section, which is mapped inside the module,
// so dladdr can turn it into the same base address that ModuleFromAddress gives for any other
// address there.
HINSTANCE BaseOfHandle(void* handle) {
    link_map* map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
    return ModuleFromAddress(map->l_ld);
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

// A handle of the module that is already loaded, to look symbols up in; closes itself.
class ModuleHandle {
public:
    explicit ModuleHandle(HMODULE module) {
        if (module == ExecutableModule()) {
            handle_ = ::dlopen(nullptr, RTLD_NOW);
        } else if (const std::filesystem::path path = ModulePath(module); !path.empty()) {
            // RTLD_NOLOAD yields a handle only if the object is already loaded, but it still adds
            // a reference, which the destructor's dlclose gives back.
            handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        }
    }
    ModuleHandle(const ModuleHandle&) = delete;
    ModuleHandle& operator=(const ModuleHandle&) = delete;
    ~ModuleHandle() {
        if (handle_) ::dlclose(handle_);
    }
    void* get() const { return handle_; }

private:
    void* handle_ = nullptr;
};

}  // namespace

HINSTANCE ModuleFromAddress(const void* address) {
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

// AT_PHDR is the address of the program's headers in memory, which lies within the executable's
// own image.
HINSTANCE ExecutableModule() {
    // The program never moves: asked for on every string and resource of a null module.
    static const HINSTANCE executable = ModuleFromAddress(reinterpret_cast<const void*>(::getauxval(AT_PHDR)));
    return executable;
}

std::filesystem::path ModulePath(HMODULE module) {
    if (!module || module == ExecutableModule()) return ExecutablePath();
    {
        auto& loaded = LoadedModules::Instance();
        std::scoped_lock lock(loaded.mutex);
        if (const auto it = loaded.modules.find(module); it != loaded.modules.end()) return it->second.path;
    }
    Dl_info info{};
    // Only an exact base address counts as a module; an address further inside one gives an empty
    // path.
    if (ModuleFromAddress(module) != module || ::dladdr(module, &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    return std::filesystem::absolute(info.dli_fname, ec).lexically_normal();
}

}  // namespace vx

HMODULE LoadLibraryA(LPCSTR path) {
    if (!path || !*path) return nullptr;
    std::filesystem::path file = vx::NativePath(path);
    std::error_code ec;
    if (!file.has_parent_path()) {
        const std::filesystem::path beside = vx::ExecutablePath().parent_path() / file;
        if (std::filesystem::exists(beside, ec)) file = beside;
    }
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    const HMODULE module = vx::BaseOfHandle(handle);
    if (!module) {
        ::dlclose(handle);
        return nullptr;
    }
    // Must run before the lock below: for a bare name left to the system's search, ModulePath
    // takes the same mutex, which is not recursive.
    const std::filesystem::path full = file.has_parent_path() ? std::filesystem::absolute(file, ec).lexically_normal()
                                                              : vx::ModulePath(module);
    auto& loaded = vx::LoadedModules::Instance();
    std::scoped_lock lock(loaded.mutex);
    // A repeated load keeps the first entry, since dlopen returns the same handle for an object
    // already loaded. Two loads leave loads at 2, and the entry goes with the second FreeLibrary.
    auto [it, inserted] = loaded.modules.try_emplace(module, vx::LoadedModule{handle, 0, full});
    ++it->second.loads;
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    auto& loaded = vx::LoadedModules::Instance();
    void* handle = nullptr;
    {
        std::scoped_lock lock(loaded.mutex);
        const auto it = loaded.modules.find(module);
        // Modules that LoadLibraryA did not load, the running program among them, are refused
        // here.
        if (it == loaded.modules.end()) return FALSE;
        handle = it->second.handle;
        if (--it->second.loads == 0) loaded.modules.erase(it);
    }
    // Outside the lock: unloading runs the module's static destructors, which may call us.
    return ::dlclose(handle) == 0 ? TRUE : FALSE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    // A name pointer below 0x10000 is an ordinal rather than a string, so it must not be read.
    if (!module || !name || reinterpret_cast<std::uintptr_t>(name) < 0x10000) return nullptr;
    const vx::ModuleHandle handle(module);
    if (!handle.get()) return nullptr;
    void* symbol = ::dlsym(handle.get(), name);
    // dlsym also searches the module's dependencies; only the module's own exports count.
    if (!symbol || vx::ModuleFromAddress(symbol) != module) return nullptr;
    return reinterpret_cast<FARPROC>(symbol);
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    const std::string path = vx::ModulePath(module).string();
    if (path.empty()) {
        buffer[0] = '\0';
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), count);
    buffer[count] = '\0';
    // With a 10-character path, size 11 copies it all and returns 10, while size 10 copies 9
    // characters and the NUL and returns 10 as well.
    return count < path.size() ? size : static_cast<DWORD>(count);
}

HMODULE GetModuleHandleA(LPCSTR name) {
    if (!name) return vx::ExecutableModule();
    const std::string wanted = vx::NativePath(name).filename().string();
    struct Search {
        std::string_view wanted;
        HMODULE found = nullptr;
    } search{wanted};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto* search = static_cast<Search*>(data);
            const std::string_view object = info->dlpi_name ? info->dlpi_name : "";
            const std::string file = std::filesystem::path(object).filename().string();
            // The main program is listed with an empty name, so it is never matched by file name.
            if (object.empty() || !vx::EqualsNoCase(file, search->wanted)) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_LOAD) continue;
                // The first loadable segment's address plus the load offset lies in the module;
                // returning 1 then ends the walk, so the first match wins.
                search->found = vx::ModuleFromAddress(reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}
