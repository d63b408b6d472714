// CVXCmdDefaults: a designer's starting values for new buttons, kept in one section of a
// shared INI file. Every key is named by a string resource, loaded afresh on each call, so the
// code that uses the store never spells a key.
#pragma once

#include <string>

#include "base/types.h"

class CVXCmdDefaults {
public:
    // The module constructs the store with the file-name and section string ids.
    CVXCmdDefaults(UINT fileNameId, UINT sectionId);

    int ReadInt(UINT keyId, int defaultValue);
    LONG ReadLong(UINT keyId, LONG defaultValue);
    float ReadFloat(UINT keyId, float defaultValue);
    // Copies the value (or `defaultText`) into `buffer`; the count of characters copied.
    int ReadString(UINT keyId, LPSTR buffer, int size, LPCSTR defaultText);
    // Assigns the value to `text` only when it is not empty; the count of characters.
    int ReadString(UINT keyId, std::string& text);

    BOOL WriteString(UINT keyId, LPCSTR text);
    BOOL WriteString(UINT keyId, const std::string& text) { return WriteString(keyId, text.c_str()); }
    // Deletes the whole section.
    BOOL ClearAll();

private:
    // Loads the key's name into m_szKey; false when it does not load.
    bool LoadKey(UINT keyId);

    HINSTANCE m_hResource;
    char m_szFile[13] = {};
    char m_szSection[20] = {};
    char m_szKey[50] = {};
};

// The module's one store; null until the module has initialised and after it terminates.
extern CVXCmdDefaults* g_pDefaults;
