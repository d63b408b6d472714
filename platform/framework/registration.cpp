/*
 * Writes and deletes the class and type library entries under HKEY_CLASSES_ROOT by which
 * containers find a control. The exported functions build key names from the GUIDs and go through
 * small helpers that open, write and close one key per call, so no handle is carried between
 * steps. Class registration stops at the first failed write and leaves the earlier ones in place;
 * class unregistration attempts the ProgID tree whatever the first deletion gives.
 */
#include "framework/registration.h"

#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/unknown.h"
#include "system/module.h"
#include "system/registry.h"
#include "system/resources.h"
#include "typelib/typelib.h"

namespace {

std::string ModulePath(HINSTANCE module) {
    char path[4096];
    DWORD length = GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, length);
}

// A missing string gives length 0 and so an empty name, which registration still writes.
std::string LoadText(HINSTANCE module, UINT id) {
    char text[512];
    int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Sets the unnamed value of HKEY_CLASSES_ROOT\key, creating the key.
bool SetClassesValue(const std::string& key, const std::string& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // REG_SZ data counts its terminating null, hence the + 1: "4.1" is stored as 4 bytes.
    LONG result = RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

bool CreateClassesKey(const std::string& key) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// A key that is already absent counts as deleted, so unregistering twice succeeds.
bool DeleteClassesTree(const std::string& key) {
    LONG result = RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

}  // namespace

BOOL AfxOleRegisterControlClass(HINSTANCE module, REFCLSID clsid, LPCSTR progId, UINT typeNameId, UINT bitmapId,
                                int flags, DWORD miscStatus, REFGUID typeLib, WORD major, WORD minor) {
    const std::string path = ModulePath(module);
    const std::string name = LoadText(module, typeNameId);
    const std::string key = "CLSID\\" + GuidToString(clsid);
    // RegCreateKeyExA opens a key that exists, so registering again overwrites the values. For
    // bitmap 101 the toolbox entry is the module path followed by ", 101".
    bool ok = SetClassesValue(key, name) && SetClassesValue(key + "\\InprocServer32", path) &&
              CreateClassesKey(key + "\\Control") &&
              SetClassesValue(key + "\\ToolboxBitmap32", path + ", " + std::to_string(bitmapId)) &&
              SetClassesValue(key + "\\MiscStatus", "0") &&
              SetClassesValue(key + "\\MiscStatus\\1", std::to_string(miscStatus)) &&
              SetClassesValue(key + "\\TypeLib", GuidToString(typeLib)) &&
              SetClassesValue(key + "\\Version", std::to_string(major) + "." + std::to_string(minor));
    if (ok && (flags & afxRegInsertable)) ok = CreateClassesKey(key + "\\Insertable");
    if (ok && progId && *progId) {
        ok = SetClassesValue(key + "\\ProgID", progId) && SetClassesValue(progId, name) &&
             SetClassesValue(std::string(progId) + "\\CLSID", GuidToString(clsid));
    }
    return ok ? TRUE : FALSE;
}

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid, UINT nameId) {
    const std::string key = "CLSID\\" + GuidToString(clsid);
    return SetClassesValue(key, LoadText(module, nameId)) && SetClassesValue(key + "\\InprocServer32", ModulePath(module));
}

BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCSTR progId) {
    bool ok = DeleteClassesTree("CLSID\\" + GuidToString(clsid));
    // The call stands before && so that the ProgID tree is deleted even when the first deletion
    // failed.
    if (progId && *progId) ok = DeleteClassesTree(progId) && ok;
    return ok ? TRUE : FALSE;
}

BOOL AfxOleRegisterTypeLib(HINSTANCE module, REFGUID typeLib, LPCSTR fileName, LPCSTR helpDir) {
    vx::OleString path = WidenAnsi(fileName ? std::string(fileName) : ModulePath(module));
    ComPtr<ITypeLib> library;
    if (FAILED(LoadTypeLib(path.c_str(), library.Put()))) return FALSE;
    TLIBATTR* attributes = nullptr;
    if (FAILED(library->GetLibAttr(&attributes))) return FALSE;
    // Compared before the release, since the attributes belong to the library and are gone after
    // it.
    bool same = attributes->guid == typeLib;
    library->ReleaseTLibAttr(attributes);
    if (!same) return FALSE;
    vx::OleString directory = WidenAnsi(helpDir ? helpDir : "");
    return SUCCEEDED(RegisterTypeLib(library.Get(), path.data(), helpDir ? directory.data() : nullptr));
}

BOOL AfxOleUnregisterTypeLib(REFGUID typeLib) {
    const std::string key = "TypeLib\\" + GuidToString(typeLib);
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return TRUE;
    // Names are gathered first and removed after the key is closed, because deleting subkeys
    // during an enumeration shifts the indexes.
    std::vector<std::string> versions;
    char name[256];
    for (DWORD index = 0;; ++index) {
        // RegEnumKeyExA overwrites the size with the name's length, so it is reset for each call.
        DWORD size = sizeof name;
        if (RegEnumKeyExA(handle, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        versions.emplace_back(name, size);
    }
    RegCloseKey(handle);
    for (const std::string& version : versions) {
        unsigned major = 0, minor = 0;
        // Version keys are hexadecimal: "a.1" gives major 10, minor 1. Subkeys that don't parse
        // are skipped here and go with the tree below.
        if (std::sscanf(version.c_str(), "%x.%x", &major, &minor) != 2) continue;
        UnRegisterTypeLib(typeLib, static_cast<WORD>(major), static_cast<WORD>(minor), 0, SYS_WIN32);
    }
    return DeleteClassesTree(key) ? TRUE : FALSE;
}
