/*
 * Gives the PX_ functions, which a control's property description calls, one route into whichever
 * medium is in use. Each scalar or string call passes its value's address, a VARTYPE naming its
 * C++ type and a pointer to the default to the virtual ExchangeProp; fonts and pictures have their
 * own virtuals. The reset exchange answers these calls from the defaults alone, with no storage
 * behind it. CopyExchangeValue assigns the defaults by type, so the VARTYPE passed must match the
 * real C++ type.
 */
#include "framework/propexchange.h"

#include "framework/fontholder.h"
#include "framework/pictholder.h"

// Loading takes the default version, while saving records the caller's version unchanged. A medium
// that stores a version overrides this; the reset exchange does not, so a reset set counts as
// being of the default version.
BOOL CPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL) {
    if (m_bLoading) version = defaultVersion;
    m_dwVersion = version;
    return TRUE;
}

namespace vx {

// Copies a value of the exchange's type `vt` from `from` to `to`.
void CopyExchangeValue(VARTYPE vt, void* to, const void* from) {
    switch (vt) {
    case VT_I2: *static_cast<SHORT*>(to) = *static_cast<const SHORT*>(from); break;
    case VT_I4: *static_cast<LONG*>(to) = *static_cast<const LONG*>(from); break;
    // An exchanged BOOL is the full-width C++ type, not the 16-bit VARIANT_BOOL that a VARIANT
    // holds under the same VT_BOOL.
    case VT_BOOL: *static_cast<BOOL*>(to) = *static_cast<const BOOL*>(from); break;
    case VT_R4: *static_cast<FLOAT*>(to) = *static_cast<const FLOAT*>(from); break;
    case vx::kExchangeColor: *static_cast<DWORD*>(to) = *static_cast<const DWORD*>(from); break;
    case VT_BSTR: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); break;
    default: break;
    }
}

}  // namespace vx

BOOL CResetPropExchange::ExchangeProp(LPCSTR, VARTYPE vt, void* value, const void* defaultValue) {
    // A property without a default keeps its value and still returns TRUE, since a reset has no
    // absent names to report.
    if (defaultValue) vx::CopyExchangeValue(vt, value, defaultValue);
    return TRUE;
}

BOOL CResetPropExchange::ExchangeFontProp(LPCSTR, CFontHolder& font, const FONTDESC* defaultFont) {
    font.InitializeFont(defaultFont);
    return TRUE;
}

// A reset picture is an empty picture object, not none at all, so that what is derived from
// an empty picture (a control's disabled face) follows once a picture is assigned.
BOOL CResetPropExchange::ExchangePictureProp(LPCSTR, CPictureHolder& picture) { return picture.CreateEmpty(); }

// A null default tells the medium that there is none, so a value that cannot be loaded stays as it
// was.
BOOL PX_Short(CPropExchange* px, LPCSTR name, SHORT& value) { return px->ExchangeProp(name, VT_I2, &value, nullptr); }
BOOL PX_Short(CPropExchange* px, LPCSTR name, SHORT& value, SHORT defaultValue) {
    // The default is a parameter of this function, so its address is good only during the call and
    // a medium must copy from it at once.
    return px->ExchangeProp(name, VT_I2, &value, &defaultValue);
}
BOOL PX_Long(CPropExchange* px, LPCSTR name, LONG& value) { return px->ExchangeProp(name, VT_I4, &value, nullptr); }
BOOL PX_Long(CPropExchange* px, LPCSTR name, LONG& value, LONG defaultValue) {
    return px->ExchangeProp(name, VT_I4, &value, &defaultValue);
}
BOOL PX_Bool(CPropExchange* px, LPCSTR name, BOOL& value) { return px->ExchangeProp(name, VT_BOOL, &value, nullptr); }
BOOL PX_Bool(CPropExchange* px, LPCSTR name, BOOL& value, BOOL defaultValue) {
    return px->ExchangeProp(name, VT_BOOL, &value, &defaultValue);
}
BOOL PX_Color(CPropExchange* px, LPCSTR name, OLE_COLOR& value) {
    // The unsigned type keeps a colour with the top bit set positive: 0x80000005 is 2147483653,
    // which does not fit a LONG.
    return px->ExchangeProp(name, vx::kExchangeColor, &value, nullptr);
}
BOOL PX_Color(CPropExchange* px, LPCSTR name, OLE_COLOR& value, OLE_COLOR defaultValue) {
    return px->ExchangeProp(name, vx::kExchangeColor, &value, &defaultValue);
}
BOOL PX_Float(CPropExchange* px, LPCSTR name, FLOAT& value) { return px->ExchangeProp(name, VT_R4, &value, nullptr); }
BOOL PX_Float(CPropExchange* px, LPCSTR name, FLOAT& value, FLOAT defaultValue) {
    return px->ExchangeProp(name, VT_R4, &value, &defaultValue);
}
BOOL PX_String(CPropExchange* px, LPCSTR name, std::string& value) {
    return px->ExchangeProp(name, VT_BSTR, &value, nullptr);
}
BOOL PX_String(CPropExchange* px, LPCSTR name, std::string& value, const std::string& defaultValue) {
    return px->ExchangeProp(name, VT_BSTR, &value, &defaultValue);
}
BOOL PX_Font(CPropExchange* px, LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) {
    return px->ExchangeFontProp(name, font, defaultFont);
}
BOOL PX_Picture(CPropExchange* px, LPCSTR name, CPictureHolder& picture) {
    return px->ExchangePictureProp(name, picture);
}
