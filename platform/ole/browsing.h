// Design-time questions a property browser asks: the pages and the predefined values.
#pragma once

#include "com/dispatch.h"

// Counted arrays and the two interfaces through which a property browser questions an object at
// design time. GetPages lists the page classes for the whole object, while MapPropertyToPage names
// the page for a single property. GetPredefinedStrings and GetPredefinedValue are called in that
// order: the first offers strings with a cookie for each, the second turns the chosen cookie into
// a value.
struct CAUUID {
    ULONG cElems;
    GUID* pElems;  // task memory
};

struct CALPOLESTR {
    ULONG cElems;
    LPOLESTR* pElems;  // task memory, each string too
};

struct CADWORD {
    ULONG cElems;
    DWORD* pElems;  // task memory
};

struct ISpecifyPropertyPages : IUnknown {
    static constexpr IID kIID = {0xB196B28B, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
    virtual HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};

struct IPerPropertyBrowsing : IUnknown {
    static constexpr IID kIID = {0x376BD3AA, 0x3845, 0x101B, {0x84, 0xED, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
    virtual HRESULT STDMETHODCALLTYPE GetDisplayString(DISPID id, BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE MapPropertyToPage(DISPID id, CLSID* page) = 0;
    // The arrays run in parallel: cookies->pElems[i] belongs to strings->pElems[i]. The caller
    // frees each string and both arrays.
    virtual HRESULT STDMETHODCALLTYPE GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) = 0;

protected:
    ~IPerPropertyBrowsing() = default;
};

// The stock property pages.
inline constexpr CLSID CLSID_CFontPropPage = {0x0BE35200, 0x8F91, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
inline constexpr CLSID CLSID_CColorPropPage = {0x0BE35201, 0x8F91, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
inline constexpr CLSID CLSID_CPicturePropPage = {0x0BE35202, 0x8F91, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
