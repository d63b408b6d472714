// The OLE font object: a font description that containers and controls share, read and set
// through IFont from C++ and through IFontDisp from Automation. Every assignment notifies the
// font's IPropertyNotifySink connections with the property's DISPID.
#pragma once

#include "com/dispatch.h"
#include "com/unknown.h"
#include "com/variant.h"

// The standard DISPIDs of the font properties.
inline constexpr DISPID DISPID_FONT_NAME = 0;
inline constexpr DISPID DISPID_FONT_SIZE = 2;
inline constexpr DISPID DISPID_FONT_BOLD = 3;
inline constexpr DISPID DISPID_FONT_ITALIC = 4;
inline constexpr DISPID DISPID_FONT_UNDER = 5;
inline constexpr DISPID DISPID_FONT_STRIKE = 6;
inline constexpr DISPID DISPID_FONT_WEIGHT = 7;
inline constexpr DISPID DISPID_FONT_CHARSET = 8;

// The metrics of a font's handle (QueryTextMetrics), which is not offered.
struct TEXTMETRICOLE;

struct IFont : IUnknown {
    static constexpr IID kIID = {0xBEF6E002, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
    // A null or empty name is refused (CTL_E_INVALIDPROPERTYVALUE).
    virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
    // Points as currency (8.25 points is 82500); a negative size is refused.
    virtual HRESULT STDMETHODCALLTYPE get_Size(CY* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Size(CY size) = 0;
    // Bold reads true for weights above 550; setting it sets the weight to 700 or 400.
    virtual HRESULT STDMETHODCALLTYPE get_Bold(BOOL* bold) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Bold(BOOL bold) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Italic(BOOL* italic) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Italic(BOOL italic) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Underline(BOOL* underline) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Underline(BOOL underline) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Strikethrough(BOOL* strikethrough) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Strikethrough(BOOL strikethrough) = 0;
    // 0 to 1000, as a GDI font weight.
    virtual HRESULT STDMETHODCALLTYPE get_Weight(SHORT* weight) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Weight(SHORT weight) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Charset(SHORT* charset) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Charset(SHORT charset) = 0;
    // Not offered yet (E_NOTIMPL): fonts are turned into GDI fonts by the graphics layer. The
    // handle's scaling, metrics and sharing (SetRatio to SetHdc) go with it.
    virtual HRESULT STDMETHODCALLTYPE get_hFont(HFONT* font) = 0;
    // A new font object with the same description and no connections.
    virtual HRESULT STDMETHODCALLTYPE Clone(IFont** copy) = 0;
    // S_OK when `other` describes the same font (face names compared without case), else S_FALSE.
    virtual HRESULT STDMETHODCALLTYPE IsEqual(IFont* other) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRatio(LONG logicalHeight, LONG himetricHeight) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryTextMetrics(TEXTMETRICOLE* metrics) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddRefHfont(HFONT font) = 0;
    virtual HRESULT STDMETHODCALLTYPE ReleaseHfont(HFONT font) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHdc(HDC dc) = 0;

protected:
    ~IFont() = default;
};
inline constexpr const IID& IID_IFont = IFont::kIID;

// The font's Automation face: Name, Size, Bold, Italic, Underline, Strikethrough, Weight and
// Charset under the DISPIDs above; Name is the default member.
struct IFontDisp : IDispatch {
    static constexpr IID kIID = {0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

protected:
    ~IFontDisp() = default;
};
inline constexpr const IID& IID_IFontDisp = IFontDisp::kIID;

struct FONTDESC {
    UINT cbSizeofstruct;
    LPOLESTR lpstrName;
    CY cySize;
    SHORT sWeight;
    SHORT sCharset;
    BOOL fItalic;
    BOOL fUnderline;
    BOOL fStrikethrough;
};

// Creates a font object from `desc` and returns its interface `iid`.
HRESULT OleCreateFontIndirect(FONTDESC* desc, REFIID iid, void** font);
