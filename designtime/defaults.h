// CVXCmdDefaults: a designer's starting values for new buttons, kept in one section of a
// shared INI file. Every key is named by a string resource, loaded afresh on each call, so the
// code that uses the store never spells a key.
#pragma once

#include <string>

#include "base/types.h"

class CVXCmdDefaults {
public:
    // The file and section names are string ids too; the module constructs the store with
    // 2000 ("BL4WIN.INI") and 2001 ("VXCmd Settings").
    CVXCmdDefaults(UINT fileNameId, UINT sectionId);

    // Reads give `defaultValue` when the key is absent, empty or its name does not load.
    int ReadInt(UINT keyId, int defaultValue);
    LONG ReadLong(UINT keyId, LONG defaultValue);
    // Only the first 16 characters of the value are parsed.
    float ReadFloat(UINT keyId, float defaultValue);
    // Copies the value (or `defaultText`) into `buffer`; the count of characters copied.
    int ReadString(UINT keyId, LPSTR buffer, int size, LPCSTR defaultText);
    // Assigns at most 255 characters to `text`, only when the value is not empty; the count.
    int ReadString(UINT keyId, std::string& text);

    // Writes report the profile routine's success; FALSE when the key's name does not load.
    BOOL WriteInt(UINT keyId, int value);
    BOOL WriteLong(UINT keyId, LONG value);
    // 7 significant digits in the C library's general form: 1.0 is written "1.".
    BOOL WriteFloat(UINT keyId, float value);
    BOOL WriteString(UINT keyId, LPCSTR text);
    BOOL WriteString(UINT keyId, const std::string& text) { return WriteString(keyId, text.c_str()); }
    // Deletes the whole section; other sections of the file stay as they are.
    BOOL ClearAll();

private:
    // Loads the key's name into m_szKey; false when it yields no characters.
    bool LoadKey(UINT keyId);

    HINSTANCE m_hResource;
    char m_szFile[13] = {};
    char m_szSection[20] = {};
    char m_szKey[50] = {};
};

// The module's one store; null until the module has initialised and after it terminates.
extern CVXCmdDefaults* g_pDefaults;
