/*
 * Keeps the resources and strings of registered modules in one process-wide table, and answers the
 * classic resource calls from it. Registering builds a Registration completely, then adds it to
 * the table under a serial number, and the ResourceRegistration handed back removes it by that
 * serial. A lookup turns type and name into ResourceKeys and walks the registrations in the order
 * they were added, so the first match wins. An HRSRC is the address of a StoredResource and an
 * HGLOBAL the address of its bytes, so both are good only while the registration lives. One mutex
 * guards the table during each operation, but not the pointers it returns.
 */
#include "system/resources.h"

#include "com/bstr.h"
#include "system/resources_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace vx {
namespace {

// An id, or a name in upper case (names are matched without regard to case).
using ResourceKey = std::variant<WORD, std::string>;

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Only a '#' followed by digits to the end and a value up to 65535 becomes an id: "#12" gives 12,
// while "#12x" and "#70000" stay names, as does a lone "#".
ResourceKey KeyOf(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    const std::string_view text(name);
    if (text.size() > 1 && text.front() == '#') {
        unsigned id = 0;
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), id);
        if (error == std::errc() && end == text.data() + text.size() && id <= 0xFFFF) return static_cast<WORD>(id);
    }
    return Upper(std::string(text));
}

// A resource file already tells ordinals from texts, so no '#' form is read here.
ResourceKey KeyOf(const ResourceId& id) {
    if (const WORD* ordinal = std::get_if<WORD>(&id)) return *ordinal;
    return Upper(NarrowAnsi(std::get<std::u16string>(id)));
}

struct StoredResource {
    ResourceKey type;
    ResourceKey name;
    std::unique_ptr<BYTE[]> bytes;  // never null, so LoadResource of an empty resource succeeds
    DWORD size;
};

// Each resource is allocated on its own because its address serves as the HRSRC: it must not move
// when the vector grows or the Registration is moved into the list.
std::unique_ptr<StoredResource> Store(ResourceKey type, ResourceKey name, std::span<const BYTE> bytes) {
    auto stored = std::make_unique<StoredResource>(StoredResource{
        std::move(type), std::move(name), std::make_unique<BYTE[]>(std::max<std::size_t>(bytes.size(), 1)),
        static_cast<DWORD>(bytes.size())});
    std::ranges::copy(bytes, stored->bytes.get());
    return stored;
}

struct Registration {
    unsigned serial = 0;
    HINSTANCE module = nullptr;
    std::vector<std::unique_ptr<StoredResource>> resources;
    std::map<UINT, std::string> strings;
};

class ResourceTable {
public:
    // Built on first use, so static registration objects in other source files can call it during
    // start-up. Its construction ends before theirs does, so it is destroyed after them and their
    // destructors still find it.
    static ResourceTable& Instance() {
        static ResourceTable table;
        return table;
    }

    unsigned Add(HINSTANCE module, Registration registration) {
        registration.module = module ? module : ExecutableModule();
        std::scoped_lock lock(mutex_);
        // Counting starts at 1, which leaves 0 to mean "nothing registered" in
        // ResourceRegistration.
        registration.serial = ++last_serial_;
        registrations_.push_back(std::move(registration));
        return last_serial_;
    }

    void Remove(unsigned serial) {
        std::scoped_lock lock(mutex_);
        registrations_.remove_if([&](const Registration& r) { return r.serial == serial; });
    }

    const StoredResource* Find(HMODULE module, LPCSTR name, LPCSTR type) {
        if (!name || !type) return nullptr;
        const ResourceKey name_key = KeyOf(name);
        const ResourceKey type_key = KeyOf(type);
        // The same replacement as in Add, so resources registered with a null module are found by
        // null and by the program's own handle alike.
        module = module ? module : ExecutableModule();
        std::scoped_lock lock(mutex_);
        for (const Registration& registration : registrations_) {
            if (registration.module != module) continue;
            for (const auto& resource : registration.resources) {
                if (resource->type == type_key && resource->name == name_key) return resource.get();
            }
        }
        return nullptr;
    }

    // Strings live as long as their registration; the pointer serves the size-0 form.
    const std::string* FindString(HINSTANCE module, UINT id) {
        module = module ? module : ExecutableModule();
        std::scoped_lock lock(mutex_);
        for (const Registration& registration : registrations_) {
            if (registration.module != module) continue;
            if (const auto it = registration.strings.find(id); it != registration.strings.end()) return &it->second;
        }
        return nullptr;
    }

    // Compares addresses without reading through the pointer, so a handle whose registration has
    // been removed can be tested too.
    bool Holds(const StoredResource* resource) {
        std::scoped_lock lock(mutex_);
        return std::ranges::any_of(registrations_, [&](const Registration& r) {
            return std::ranges::any_of(r.resources, [&](const auto& stored) { return stored.get() == resource; });
        });
    }

private:
    std::mutex mutex_;
    unsigned last_serial_ = 0;
    std::list<Registration> registrations_;
};

// Turns a caller's HRSRC back into a resource, or null when the table does not hold it. The lock
// is released on return, so the registration must outlast the use of the result.
const StoredResource* AsResource(HRSRC resource) {
    const auto* stored = reinterpret_cast<const StoredResource*>(resource);
    return stored && ResourceTable::Instance().Holds(stored) ? stored : nullptr;
}

}  // namespace

ResourceRegistration& ResourceRegistration::operator=(ResourceRegistration&& other) noexcept {
    // Without this test, assigning an object to itself would remove its registration and keep the
    // dead serial.
    if (this != &other) {
        if (serial_) ResourceTable::Instance().Remove(serial_);
        // Zeroing the other's serial passes ownership on: its destructor then removes nothing.
        serial_ = std::exchange(other.serial_, 0);
    }
    return *this;
}

ResourceRegistration::~ResourceRegistration() {
    if (serial_) ResourceTable::Instance().Remove(serial_);
}

ResourceRegistration RegisterModuleResources(HINSTANCE module, std::span<const ResourceEntry> resources,
                                             std::span<const StringEntry> strings) {
    Registration registration;
    for (const ResourceEntry& entry : resources)
        registration.resources.push_back(Store(KeyOf(entry.type), KeyOf(entry.name), entry.bytes));
    for (const StringEntry& entry : strings) {
        // The first text given for an id is kept and later duplicates are ignored; an entry with
        // null text counts as absent.
        if (entry.text) registration.strings.try_emplace(entry.id, entry.text);
    }
    return ResourceRegistration(ResourceTable::Instance().Add(module, std::move(registration)));
}

// Nothing reaches the table before the Add at the end, so a fault in a late entry drops the whole
// file, not just that entry.
ResourceRegistration RegisterResourceFile(HINSTANCE module, std::span<const BYTE> resourceFile) {
    const std::optional<std::vector<ResourceFileEntry>> entries = ReadResourceFile(resourceFile);
    if (!entries) return {};
    Registration registration;
    const ResourceKey stringType = KeyOf(RT_STRING);
    for (const ResourceFileEntry& entry : *entries) {
        ResourceKey type = KeyOf(entry.type);
        ResourceKey name = KeyOf(entry.name);
        if (type == stringType) {
            const std::optional<StringBundle> bundle = ReadStringBundle(entry.bytes);
            const WORD* number = std::get_if<WORD>(&name);
            // Bundles are numbered from 1; a text name or number 0 gives no valid first id, as 0 -
            // 1 would wrap round.
            if (!bundle || !number || *number == 0) return {};
            // Bundle 2 starts at (2 - 1) * 16 = 16 and so fills ids 16 to 31.
            const UINT first = (*number - 1u) * kStringsPerBundle;
            for (UINT i = 0; i < kStringsPerBundle; ++i) {
                // Empty slots are left out, so those ids look the same as strings that were never
                // defined.
                if (!(*bundle)[i].empty()) registration.strings.try_emplace(first + i, NarrowAnsi((*bundle)[i]));
            }
        }
        // Bundles are also kept as ordinary resources, so FindResourceA finds them under
        // RT_STRING. The keys are moved away here, so they must not be used after this.
        registration.resources.push_back(Store(std::move(type), std::move(name), entry.bytes));
    }
    return ResourceRegistration(ResourceTable::Instance().Add(module, std::move(registration)));
}

}  // namespace vx

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    return reinterpret_cast<HRSRC>(const_cast<vx::StoredResource*>(vx::ResourceTable::Instance().Find(module, name, type)));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    const vx::StoredResource* stored = vx::AsResource(resource);
    return stored ? stored->bytes.get() : nullptr;
}

// LoadResource already returns the address of the bytes, so there is nothing to lock.
void* LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const vx::StoredResource* stored = vx::AsResource(resource);
    return stored ? stored->size : 0;
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (!buffer || size < 0) return 0;
    const std::string* text = vx::ResourceTable::Instance().FindString(module, id);
    // Must come before the copy below, where size - 1 would wrap for 0. A missing string leaves
    // the buffer untouched here.
    if (size == 0) {
        if (!text) return 0;
        *reinterpret_cast<const char**>(buffer) = text->c_str();
        return static_cast<int>(text->size());
    }
    // One place is kept for the terminator: "Hello" with size 4 copies "Hel" and returns 3, and
    // size 1 yields just the terminator.
    const std::size_t count = text ? std::min<std::size_t>(text->size(), static_cast<std::size_t>(size) - 1) : 0;
    if (count) std::memcpy(buffer, text->data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
