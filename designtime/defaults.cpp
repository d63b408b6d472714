/*
 * Turns each read or write of a default into one private-profile call on a fixed file and section.
 * The constructor loads those two names once; every keyed call then goes through LoadKey, which
 * overwrites the shared m_szKey, so the key belongs to the latest call only. Numbers are stored as
 * decimal text, and the number writers all end in WriteString.
 */
#include "designtime/defaults.h"

#include <cstdlib>

#include "framework/module_state.h"
#include "system/crt.h"
#include "system/profile.h"
#include "system/resources.h"

CVXCmdDefaults* g_pDefaults = nullptr;

namespace {

// Buffer sizes the classic store passes to the profile routines: longs keep 19 characters,
// floats 16, strings 255.
constexpr DWORD kLongText = 20;
constexpr DWORD kFloatText = 17;
constexpr int kStringText = 256;

constexpr int kFloatDigits = 7;

}  // namespace

// The section name is loaded only after the file name; whatever does not load stays the zeroed,
// empty buffer.
CVXCmdDefaults::CVXCmdDefaults(UINT fileNameId, UINT sectionId) : m_hResource(AfxGetResourceHandle()) {
    if (LoadStringA(m_hResource, fileNameId, m_szFile, sizeof m_szFile) > 0)
        LoadStringA(m_hResource, sectionId, m_szSection, sizeof m_szSection);
}

// A name longer than 49 characters is cut to fit m_szKey.
bool CVXCmdDefaults::LoadKey(UINT keyId) { return LoadStringA(m_hResource, keyId, m_szKey, sizeof m_szKey) > 0; }

int CVXCmdDefaults::ReadInt(UINT keyId, int defaultValue) {
    if (!LoadKey(keyId)) return defaultValue;
    // The routine returns an unsigned value; the cast restores negative numbers.
    return static_cast<int>(GetPrivateProfileIntA(m_szSection, m_szKey, defaultValue, m_szFile));
}

LONG CVXCmdDefaults::ReadLong(UINT keyId, LONG defaultValue) {
    if (!LoadKey(keyId)) return defaultValue;
    char value[kLongText];
    // The empty fallback makes a missing key and an empty value both return length 0, so either
    // gives the default.
    if (GetPrivateProfileStringA(m_szSection, m_szKey, "", value, sizeof value, m_szFile) == 0) return defaultValue;
    // atol of the host may be 64 bits wide; colours are 32-bit patterns.
    return static_cast<LONG>(std::atol(value));
}

float CVXCmdDefaults::ReadFloat(UINT keyId, float defaultValue) {
    if (!LoadKey(keyId)) return defaultValue;
    char value[kFloatText];
    if (GetPrivateProfileStringA(m_szSection, m_szKey, "", value, sizeof value, m_szFile) == 0) return defaultValue;
    return static_cast<float>(std::atof(value));
}

// When the key's name does not load, `buffer` is left unwritten and `defaultText` is not used.
int CVXCmdDefaults::ReadString(UINT keyId, LPSTR buffer, int size, LPCSTR defaultText) {
    if (!LoadKey(keyId)) return 0;
    return static_cast<int>(
        GetPrivateProfileStringA(m_szSection, m_szKey, defaultText, buffer, static_cast<DWORD>(size), m_szFile));
}

int CVXCmdDefaults::ReadString(UINT keyId, std::string& text) {
    char value[kStringText];
    int count = ReadString(keyId, value, sizeof value, "");
    if (count > 0) text.assign(value, static_cast<std::size_t>(count));
    return count;
}

BOOL CVXCmdDefaults::WriteInt(UINT keyId, int value) {
    char text[36];
    return WriteString(keyId, crt::_itoa(value, text, 10));
}

BOOL CVXCmdDefaults::WriteLong(UINT keyId, LONG value) {
    char text[36];
    return WriteString(keyId, crt::_ltoa(value, text, 10));
}

BOOL CVXCmdDefaults::WriteFloat(UINT keyId, float value) {
    char text[kFloatDigits + 16];
    return WriteString(keyId, crt::_gcvt(static_cast<double>(value), kFloatDigits, text));
}

// A null `text` makes the profile routine delete the key.
BOOL CVXCmdDefaults::WriteString(UINT keyId, LPCSTR text) {
    if (!LoadKey(keyId)) return FALSE;
    return WritePrivateProfileStringA(m_szSection, m_szKey, text, m_szFile);
}

// The null key name is what removes the section as a whole.
BOOL CVXCmdDefaults::ClearAll() { return WritePrivateProfileStringA(m_szSection, nullptr, nullptr, m_szFile); }
