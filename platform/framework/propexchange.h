// Property exchange: one routine (DoPropExchange) describes a control's persistent state; the
// exchange object decides whether values are reset to their defaults, loaded or saved, and in
// which medium.
#pragma once

#include <string>

#include "com/variant.h"
#include "ole/font.h"

class CFontHolder;
class CPictureHolder;

namespace vx {
// The type a colour is exchanged as: an unsigned 32-bit value, so a text medium can write it in
// hex. (The system's VT_COLOR names VT_I4, so it is not used for this.)
inline constexpr VARTYPE kExchangeColor = VT_UI4;
// Copies one exchanged value of type `vt` (see ExchangeProp).
void CopyExchangeValue(VARTYPE vt, void* to, const void* from);
}  // namespace vx

class CPropExchange {
public:
    virtual ~CPropExchange() = default;

    // Loading, and resetting to defaults, both count as loading.
    BOOL IsLoading() const { return m_bLoading; }
    // The version of the property set being loaded (or the one being saved).
    DWORD GetVersion() const { return m_dwVersion; }

    virtual BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert);
    // The one primitive of a medium: exchanges the value at `value`, whose C++ type follows
    // `vt` (VT_I2 SHORT, VT_I4 LONG, VT_BOOL BOOL, VT_R4 FLOAT, vx::kExchangeColor OLE_COLOR,
    // VT_BSTR std::string). While loading, an absent name assigns `defaultValue` when there is
    // one and returns FALSE.
    virtual BOOL ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) = 0;
    virtual BOOL ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) = 0;
    virtual BOOL ExchangePictureProp(LPCSTR name, CPictureHolder& picture) = 0;

protected:
    BOOL m_bLoading = FALSE;
    DWORD m_dwVersion = 0;
};

// Resets every property that has a default to it; names without default keep their value.
class CResetPropExchange final : public CPropExchange {
public:
    CResetPropExchange() { m_bLoading = TRUE; }
    BOOL ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) override;
    BOOL ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) override;
    BOOL ExchangePictureProp(LPCSTR name, CPictureHolder& picture) override;
};

using OLE_COLOR = DWORD;

BOOL PX_Short(CPropExchange* px, LPCSTR name, SHORT& value);
BOOL PX_Short(CPropExchange* px, LPCSTR name, SHORT& value, SHORT defaultValue);
BOOL PX_Long(CPropExchange* px, LPCSTR name, LONG& value);
BOOL PX_Long(CPropExchange* px, LPCSTR name, LONG& value, LONG defaultValue);
BOOL PX_Bool(CPropExchange* px, LPCSTR name, BOOL& value);
BOOL PX_Bool(CPropExchange* px, LPCSTR name, BOOL& value, BOOL defaultValue);
BOOL PX_Color(CPropExchange* px, LPCSTR name, OLE_COLOR& value);
BOOL PX_Color(CPropExchange* px, LPCSTR name, OLE_COLOR& value, OLE_COLOR defaultValue);
BOOL PX_Float(CPropExchange* px, LPCSTR name, FLOAT& value);
BOOL PX_Float(CPropExchange* px, LPCSTR name, FLOAT& value, FLOAT defaultValue);
BOOL PX_String(CPropExchange* px, LPCSTR name, std::string& value);
BOOL PX_String(CPropExchange* px, LPCSTR name, std::string& value, const std::string& defaultValue);
BOOL PX_Font(CPropExchange* px, LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont);
BOOL PX_Picture(CPropExchange* px, LPCSTR name, CPictureHolder& picture);
// Legacy conversion: while loading, reads the older generation's font description, the
// properties "FontName", "FontSize" (points, a float), "FontBold", "FontItalic",
// "FontStrikethru" and "FontUnderline", into `font` (made from the defaults first when it holds
// none); each absent one keeps the font's value. TRUE when any of them was present.
BOOL PX_VBXFontConvert(CPropExchange* px, CFontHolder& font);
