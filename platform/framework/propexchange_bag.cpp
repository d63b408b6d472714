/*
 * Carries a control's properties to and from a property bag as VARIANTs, with every bag access
 * going through Read and Write. Scalars are converted by the variant helpers, fonts and pictures
 * travel as dispatch objects. Loading falls back to the default for a scalar or font that is
 * absent or unusable, whereas an unreadable picture throws.
 */
#include "framework/propexchange_bag.h"

#include "framework/fontholder.h"
#include "framework/pictholder.h"
#include "framework/propexchange_picture.h"
#include "framework/propexchange_variant.h"
#include "framework/propexchange_version.h"

// Both pointers are kept without taking a reference, so the bag and the log must outlive the
// exchange.
CPropbagPropExchange::CPropbagPropExchange(IPropertyBag* bag, IErrorLog* log, BOOL loading) : bag_(bag), log_(log) {
    m_bLoading = loading;
}

BOOL CPropbagPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL) {
    BOOL found = vx::ExchangeVersionProp(*this, version, defaultVersion);
    // Set after the exchange, so that GetVersion gives later properties the version just loaded.
    m_dwVersion = version;
    return found;
}

BOOL CPropbagPropExchange::ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) {
    if (!m_bLoading) {
        vx::Variant stored = vx::VariantFromExchangeValue(vt, value);
        Write(name, *stored.Get());
        return TRUE;
    }
    vx::Variant stored;
    // The bag may answer with another type than the one asked for; the conversion then decides
    // whether the value is usable.
    if (Read(name, vt, *stored.Get()) && SUCCEEDED(vx::ExchangeValueFromVariant(*stored.Get(), vt, value)))
        return TRUE;
    if (defaultValue) vx::CopyExchangeValue(vt, value, defaultValue);
    return FALSE;
}

BOOL CPropbagPropExchange::ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) {
    if (!m_bLoading) {
        // A holder without a font is first filled from the default, so that the bag gets a font
        // object to store.
        if (!font.m_pFont) font.InitializeFont(defaultFont);
        vx::Variant stored(ComPtr<IDispatch>::Adopt(font.GetFontDispatch()).Get());
        Write(name, *stored.Get());
        return TRUE;
    }
    vx::Variant stored;
    if (Read(name, VT_DISPATCH, *stored.Get()) && stored.Type() == VT_DISPATCH && stored.Get()->pdispVal) {
        ComPtr<IFont> loaded;
        // The query only tests that the object is a font. Another kind of object leads to the
        // default font below.
        if (SUCCEEDED(stored.Get()->pdispVal->QueryInterface(uuidof<IFont>(), loaded.PutVoid())) && loaded) {
            font.InitializeFont(defaultFont, stored.Get()->pdispVal);
            return TRUE;
        }
    }
    font.InitializeFont(defaultFont);
    return FALSE;
}

BOOL CPropbagPropExchange::ExchangePictureProp(LPCSTR name, CPictureHolder& picture) {
    if (!m_bLoading) {
        vx::Variant stored(ComPtr<IDispatch>::Adopt(picture.GetPictureDispatch()).Get());
        Write(name, *stored.Get());
        return TRUE;
    }
    vx::Variant stored;
    HRESULT hr = S_OK;
    // The result code is kept because a plain false would not tell an absent picture from an
    // unreadable one.
    Read(name, VT_DISPATCH, *stored.Get(), &hr);
    std::optional<ComPtr<IPictureDisp>> loaded = vx::PictureFromBagRead(hr, *stored.Get(), name);
    if (!loaded) return FALSE;
    vx::StorePicture(picture, loaded->Get());
    return TRUE;
}

bool CPropbagPropExchange::Read(LPCSTR name, VARTYPE vt, VARIANT& value, HRESULT* failure) {
    vx::OleString wide = WidenAnsi(name);
    // The type set on entry tells the bag which type the caller wants.
    value.vt = vt;
    HRESULT hr = bag_->Read(wide.c_str(), &value, log_);
    if (failure) *failure = hr;
    if (FAILED(hr)) {
        // After a failure the variant is made empty again, so it does not claim the requested type
        // without a value.
        VariantInit(&value);
        return false;
    }
    return true;
}

void CPropbagPropExchange::Write(LPCSTR name, VARIANT& value) {
    vx::OleString wide = WidenAnsi(name);
    bag_->Write(wide.c_str(), &value);
}
