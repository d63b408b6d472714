// The property-bag medium: a property exchange over any IPropertyBag. Scalars travel as
// VARIANTs of their exchange type (colours VT_UI4), the font as its IFontDisp and a picture as
// its IPictureDisp (VT_DISPATCH, null for none); the bag decides how to store them.
#pragma once

#include "framework/propexchange.h"
#include "ole/persist.h"

class CPropbagPropExchange final : public CPropExchange {
public:
    // `log` receives the bag's reports while loading; it may be null.
    CPropbagPropExchange(IPropertyBag* bag, IErrorLog* log, BOOL loading);

    BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert) override;
    // Loading: a name the bag does not have, or a value that does not convert, takes the
    // default (when there is one) and returns FALSE.
    BOOL ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) override;
    BOOL ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) override;
    // Loading throws CArchiveException when the bag holds the picture but cannot read it. A
    // stored none loads as an empty picture; an absent name leaves the holder as it is.
    BOOL ExchangePictureProp(LPCSTR name, CPictureHolder& picture) override;

private:
    // Reads `name` as `vt`; false when the bag has no readable value.
    bool Read(LPCSTR name, VARTYPE vt, VARIANT& value, HRESULT* failure = nullptr);
    void Write(LPCSTR name, VARIANT& value);

    IPropertyBag* bag_;
    IErrorLog* log_;
};
