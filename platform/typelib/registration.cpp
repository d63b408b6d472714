/*
 * Registers, finds and removes type libraries under HKEY_CLASSES_ROOT. A library's path is stored
 * below TypeLib by identifier, version, locale and system, and its dispinterfaces get keys below
 * Interface that point back to the library. Versions and locales are spelled in hexadecimal by
 * shared helpers, so the functions meet on the same keys. Loading and unregistering both read the
 * stored path and open the library through LoadTypeLib.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "com/unknown.h"
#include "system/registry.h"
#include "typelib/typelib.h"

namespace {

// Gives lower-case digits without prefix or leading zeros: locale 0x0409 becomes "409" and version
// part 10 becomes "a". A DWORD needs at most 8 digits, which fit the buffer with the terminator.
std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

std::string VersionText(WORD major, WORD minor) { return Hex(major) + "." + Hex(minor); }

std::string LibraryKey(const GUID& libid) { return "TypeLib\\" + GuidToString(libid); }

const char* SysKindName(SYSKIND kind) {
    switch (kind) {
    case SYS_WIN16: return "win16";
    case SYS_WIN32: return "win32";
    case SYS_MAC: return "mac";
    case SYS_WIN64: return "win64";
    }
    return "win32";
}

// Gives nothing when the key is missing, the value is not REG_SZ, or the text does not fit the
// buffer, so callers treat these cases alike.
std::optional<std::string> DefaultValue(HKEY root, const std::string& subkey) {
    vx::UniqueHKey key;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    char buffer[1024];
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ || size == 0)
        return std::nullopt;
    // The stored size counts the terminator that SetValue writes: "abc" is stored as 4 bytes and
    // comes back as 3 characters.
    return std::string(buffer, size - 1);
}

// Missing keys along the path are created. A null `name` writes the key's default value, the one
// DefaultValue reads.
bool SetValue(HKEY root, const std::string& subkey, const char* name, const std::string& text) {
    vx::UniqueHKey key;
    if (RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.put(),
                        nullptr) != ERROR_SUCCESS)
        return false;
    return RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

// A key that cannot be opened gives an empty list, just like a key without children. The names are
// collected and the key is closed before the caller goes on, so callers can delete keys without
// disturbing the enumeration.
std::vector<std::string> Subkeys(HKEY root, const std::string& subkey) {
    std::vector<std::string> names;
    vx::UniqueHKey key;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return names;
    for (DWORD i = 0;; ++i) {
        char name[256];
        // RegEnumKeyExA overwrites `size` with the length of the name found, so the capacity has
        // to be set again on each pass.
        DWORD size = sizeof name;
        if (RegEnumKeyExA(key.get(), i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, size);
    }
    return names;
}

// The version key of `libid` for `major` whose minor version is `minor` or the nearest above.
std::optional<std::string> FindVersion(const GUID& libid, WORD major, WORD minor) {
    std::optional<std::string> best;
    unsigned long bestMinor = 0;
    for (const std::string& name : Subkeys(HKEY_CLASSES_ROOT, LibraryKey(libid))) {
        unsigned long foundMajor = 0, foundMinor = 0;
        char tail = 0;
        // The final %c catches trailing text: "2.0" converts two fields and is taken, "2.0.1"
        // converts three and is skipped.
        if (std::sscanf(name.c_str(), "%lx.%lx%c", &foundMajor, &foundMinor, &tail) != 2) continue;
        // When 2.1 is asked for and 2.0, 2.3 and 2.5 are registered, 2.0 is too low and 2.3 wins
        // over 2.5. The major version must match exactly.
        if (foundMajor != major || foundMinor < minor || (best && foundMinor >= bestMinor)) continue;
        // Keeps the key name as the registry spells it, since the caller builds the rest of the
        // path from it.
        best = name;
        bestMinor = foundMinor;
    }
    return best;
}

// The dispinterfaces a library describes: the interfaces registration names.
std::vector<std::pair<GUID, std::string>> DispInterfaces(ITypeLib* lib) {
    std::vector<std::pair<GUID, std::string>> found;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind{};
        // A type that cannot be queried is passed over, so one failure does not hide the remaining
        // dispinterfaces.
        if (lib->GetTypeInfoType(i, &kind) != S_OK || kind != TKIND_DISPATCH) continue;
        ComPtr<ITypeInfo> info;
        TYPEATTR* attr = nullptr;
        if (lib->GetTypeInfo(i, info.Put()) != S_OK || info->GetTypeAttr(&attr) != S_OK) continue;
        // The GUID is copied out because `attr` must not be read once ReleaseTypeAttr has taken it
        // back.
        GUID iid = attr->guid;
        info->ReleaseTypeAttr(attr);
        BStr name;
        lib->GetDocumentation(static_cast<INT>(i), name.Put(), nullptr, nullptr, nullptr);
        found.emplace_back(iid, name.Ansi());
    }
    return found;
}

}  // namespace

HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** lib) {
    if (!lib) return E_INVALIDARG;
    *lib = nullptr;
    std::optional<std::string> version = FindVersion(libid, major, minor);
    if (!version) return TYPE_E_LIBNOTREGISTERED;
    std::string base = LibraryKey(libid) + "\\" + *version + "\\";
    // Goes from the exact locale to its primary language (the low ten bits) and then to the
    // neutral locale: 0x0409 tries "409", "9" and "0".
    for (LCID candidate : {lcid, static_cast<LCID>(lcid & 0x3FF), static_cast<LCID>(0)}) {
        std::optional<std::string> path = DefaultValue(HKEY_CLASSES_ROOT, base + Hex(candidate) + "\\win32");
        if (!path) continue;
        std::u16string widePath = WidenAnsi(*path);
        // The first registered path decides the result; if its file fails to load, that error is
        // returned and no further locale is tried.
        return LoadTypeLib(widePath.c_str(), lib);
    }
    return TYPE_E_LIBNOTREGISTERED;
}

HRESULT RegisterTypeLib(ITypeLib* lib, OLECHAR* path, OLECHAR* helpDir) {
    if (!lib || !path) return E_INVALIDARG;
    TLIBATTR* attr = nullptr;
    if (HRESULT hr = lib->GetLibAttr(&attr); FAILED(hr)) return hr;
    // Copying the structure lets the library have its own back at once, so the later steps need no
    // clean-up.
    const TLIBATTR a = *attr;
    lib->ReleaseTLibAttr(attr);
    BStr doc;
    lib->GetDocumentation(-1, nullptr, doc.Put(), nullptr, nullptr);

    const std::string version = VersionText(a.wMajorVerNum, a.wMinorVerNum);
    const std::string key = LibraryKey(a.guid) + "\\" + version;
    // The first failed write skips the later ones, including those in the loop below, and ends in
    // TYPE_E_REGISTRYACCESS. Keys already written stay.
    bool ok = SetValue(HKEY_CLASSES_ROOT, key, nullptr, doc.Ansi()) &&
              SetValue(HKEY_CLASSES_ROOT, key + "\\" + Hex(a.lcid) + "\\" + SysKindName(a.syskind), nullptr,
                       NarrowAnsi(path)) &&
              SetValue(HKEY_CLASSES_ROOT, key + "\\FLAGS", nullptr, std::to_string(a.wLibFlags)) &&
              SetValue(HKEY_CLASSES_ROOT, key + "\\HELPDIR", nullptr, helpDir ? NarrowAnsi(helpDir) : std::string());
    for (const auto& [iid, name] : DispInterfaces(lib)) {
        std::string interfaceKey = "Interface\\" + GuidToString(iid);
        ok = ok && SetValue(HKEY_CLASSES_ROOT, interfaceKey, nullptr, name) &&
             SetValue(HKEY_CLASSES_ROOT, interfaceKey + "\\TypeLib", nullptr, GuidToString(a.guid)) &&
             SetValue(HKEY_CLASSES_ROOT, interfaceKey + "\\TypeLib", "Version", version);
    }
    return ok ? S_OK : TYPE_E_REGISTRYACCESS;
}

// Removes exactly the version, locale and system given, whereas LoadRegTypeLib accepts a higher
// minor version and other locales.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind) {
    const std::string libraryKey = LibraryKey(libid);
    const std::string versionKey = libraryKey + "\\" + VersionText(major, minor);
    const std::string localeKey = versionKey + "\\" + Hex(lcid);
    const std::string pathKey = localeKey + "\\" + SysKindName(syskind);
    // The path is read before anything is deleted, because it is needed to open the library and
    // its absence means there is nothing to unregister.
    std::optional<std::string> path = DefaultValue(HKEY_CLASSES_ROOT, pathKey);
    if (!path) return TYPE_E_REGISTRYACCESS;

    // The interface keys are found through the library itself; only those that name this
    // library are removed, since another library may have registered the same interface.
    ComPtr<ITypeLib> lib;
    std::u16string widePath = WidenAnsi(*path);
    // If the file no longer loads, the interface keys stay, but the library's own keys are still
    // removed.
    if (LoadTypeLib(widePath.c_str(), lib.Put()) == S_OK) {
        for (const auto& [iid, name] : DispInterfaces(lib.Get())) {
            std::string interfaceKey = "Interface\\" + GuidToString(iid);
            if (DefaultValue(HKEY_CLASSES_ROOT, interfaceKey + "\\TypeLib") == GuidToString(libid))
                RegDeleteTreeA(HKEY_CLASSES_ROOT, interfaceKey.c_str());
        }
    }

    // This deletion decides the outcome. The ones after it only tidy up parents left empty, and
    // their results are not checked.
    if (RegDeleteKeyA(HKEY_CLASSES_ROOT, pathKey.c_str()) != ERROR_SUCCESS) return TYPE_E_REGISTRYACCESS;
    // The locale key stays while another system's path, such as win64 beside win32, is registered
    // under it.
    if (Subkeys(HKEY_CLASSES_ROOT, localeKey).empty()) RegDeleteKeyA(HKEY_CLASSES_ROOT, localeKey.c_str());
    // FLAGS and HELPDIR belong to the version; it goes when no locale is left under it.
    bool localesLeft = false;
    // A locale key is known by a name made only of hexadecimal digits, as Hex writes it: "409"
    // counts, while "FLAGS" and "HELPDIR" contain other letters.
    for (const std::string& name : Subkeys(HKEY_CLASSES_ROOT, versionKey))
        if (name.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) localesLeft = true;
    if (!localesLeft) RegDeleteTreeA(HKEY_CLASSES_ROOT, versionKey.c_str());
    if (Subkeys(HKEY_CLASSES_ROOT, libraryKey).empty()) RegDeleteKeyA(HKEY_CLASSES_ROOT, libraryKey.c_str());
    return S_OK;
}
