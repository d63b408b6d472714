// The OLE font object behind OleCreateFontIndirect.
#include <string>

#include "com/connection_point.h"
#include "com/object.h"
#include "com/variant_value.h"
#include "ole/font.h"

namespace {

// Implements the shared font object around one Description, which the property getters, the
// setters and the Automation calls all work on. A setter checks its input where a limit applies,
// stores it and then tells the connected sinks through Changed. Invoke finds the DISPID in
// kProperties, converts the argument to the type listed there and goes through the same setters,
// so C++ and Automation callers meet the same checks and notifications. OleCreateFontIndirect
// validates the FONTDESC itself, because the constructor takes its Description as given.
constexpr SHORT kNormalWeight = 400;
constexpr SHORT kBoldWeight = 700;
constexpr SHORT kMaxWeight = 1000;

// There is no bold member: boldness is derived from weight, so the two cannot disagree.
struct Description {
    std::u16string name;
    CY size{};
    SHORT weight = kNormalWeight;
    SHORT charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// Face names match without regard to case, as font mapping treats them.
bool SameFaceName(std::u16string_view a, std::u16string_view b) {
    // Only a to z are folded; every other character has to match exactly.
    auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

struct FontProperty {
    DISPID id;
    std::u16string_view name;
    VARTYPE type;
};

// Invoke converts an incoming value to the type given here, and PutValue then reads the matching
// VARIANT field. A new property therefore needs a row here and a case in both GetValue and
// PutValue.
constexpr FontProperty kProperties[] = {
    {DISPID_FONT_NAME, u"Name", VT_BSTR},          {DISPID_FONT_SIZE, u"Size", VT_CY},
    {DISPID_FONT_BOLD, u"Bold", VT_BOOL},          {DISPID_FONT_ITALIC, u"Italic", VT_BOOL},
    {DISPID_FONT_UNDER, u"Underline", VT_BOOL},    {DISPID_FONT_STRIKE, u"Strikethrough", VT_BOOL},
    {DISPID_FONT_WEIGHT, u"Weight", VT_I2},        {DISPID_FONT_CHARSET, u"Charset", VT_I2},
};

const FontProperty* FindProperty(DISPID id) {
    for (const FontProperty& p : kProperties)
        if (p.id == id) return &p;
    return nullptr;
}

// IFontDisp adds no methods of its own to IDispatch, so its properties are reached through
// GetIDsOfNames and Invoke below.
class FontObject final : public vx::ComObject<FontObject, IFont, IFontDisp, vx::ConnectionPointContainer> {
public:
    explicit FontObject(Description description) : description_(std::move(description)) { Offer(notify_); }

    // IFont
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
        if (!name) return E_POINTER;
        *name = SysAllocStringLen(description_.name.data(), static_cast<UINT>(description_.name.size()));
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override {
        // SysStringLen gives 0 for a null BSTR, so one test covers both null and empty.
        if (SysStringLen(name) == 0) return CTL_E_INVALIDPROPERTYVALUE;
        description_.name.assign(name, SysStringLen(name));
        return Changed(DISPID_FONT_NAME);
    }
    HRESULT STDMETHODCALLTYPE get_Size(CY* size) override { return Read(size, description_.size); }
    HRESULT STDMETHODCALLTYPE put_Size(CY size) override {
        if (size.int64 < 0) return CTL_E_INVALIDPROPERTYVALUE;
        description_.size = size;
        return Changed(DISPID_FONT_SIZE);
    }
    // The limit itself is not bold: weight 550 reads FALSE, 551 reads TRUE.
    HRESULT STDMETHODCALLTYPE get_Bold(BOOL* bold) override { return Read(bold, BOOL{description_.weight > 550}); }
    HRESULT STDMETHODCALLTYPE put_Bold(BOOL bold) override {
        // The previous weight is lost: a font of weight 900 set to bold becomes 700, and clearing
        // bold then gives 400.
        description_.weight = bold ? kBoldWeight : kNormalWeight;
        return Changed(DISPID_FONT_BOLD);
    }
    HRESULT STDMETHODCALLTYPE get_Italic(BOOL* italic) override { return Read(italic, BOOL{description_.italic}); }
    HRESULT STDMETHODCALLTYPE put_Italic(BOOL italic) override {
        return Set(description_.italic, italic, DISPID_FONT_ITALIC);
    }
    HRESULT STDMETHODCALLTYPE get_Underline(BOOL* underline) override {
        return Read(underline, BOOL{description_.underline});
    }
    HRESULT STDMETHODCALLTYPE put_Underline(BOOL underline) override {
        return Set(description_.underline, underline, DISPID_FONT_UNDER);
    }
    HRESULT STDMETHODCALLTYPE get_Strikethrough(BOOL* strike) override {
        return Read(strike, BOOL{description_.strikethrough});
    }
    HRESULT STDMETHODCALLTYPE put_Strikethrough(BOOL strike) override {
        return Set(description_.strikethrough, strike, DISPID_FONT_STRIKE);
    }
    HRESULT STDMETHODCALLTYPE get_Weight(SHORT* weight) override { return Read(weight, description_.weight); }
    HRESULT STDMETHODCALLTYPE put_Weight(SHORT weight) override {
        if (weight < 0 || weight > kMaxWeight) return CTL_E_INVALIDPROPERTYVALUE;
        description_.weight = weight;
        return Changed(DISPID_FONT_WEIGHT);
    }
    HRESULT STDMETHODCALLTYPE get_Charset(SHORT* charset) override { return Read(charset, description_.charset); }
    HRESULT STDMETHODCALLTYPE put_Charset(SHORT charset) override {
        description_.charset = charset;
        return Changed(DISPID_FONT_CHARSET);
    }
    HRESULT STDMETHODCALLTYPE get_hFont(HFONT* font) override {
        if (font) *font = nullptr;
        return E_NOTIMPL;
    }
    // Detach hands the caller the reference that MakeCom created, so the copy lives until the
    // caller releases it.
    HRESULT STDMETHODCALLTYPE Clone(IFont** copy) override {
        if (!copy) return E_POINTER;
        *copy = vx::MakeCom<FontObject>(description_).Detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsEqual(IFont* other) override;
    // These work on the font's handle, which get_hFont does not give either.
    HRESULT STDMETHODCALLTYPE SetRatio(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryTextMetrics(TEXTMETRICOLE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AddRefHfont(HFONT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ReleaseHfont(HFONT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHdc(HDC) override { return E_NOTIMPL; }

    // IDispatch (of IFontDisp)
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    // Agrees with the count of zero above: clients have to find members by name or by known
    // DISPID.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

private:
    // T is deduced from both arguments, which is why the callers wrap a bool in BOOL{} to match
    // their BOOL pointer.
    template <class T>
    static HRESULT Read(T* out, T value) {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }
    // Any nonzero BOOL is stored as true, so 1 and -1 give equal descriptions in IsEqual.
    HRESULT Set(bool& member, BOOL value, DISPID id) {
        member = value != FALSE;
        return Changed(id);
    }
    // Every successful assignment is announced, changed value or not.
    HRESULT Changed(DISPID id) {
        // The new value is already stored when the sinks run, so a sink that reads the property
        // back sees it. What OnChanged returns is ignored.
        notify_.ForEachSink<IPropertyNotifySink>([id](IPropertyNotifySink* sink) { sink->OnChanged(id); });
        return S_OK;
    }
    HRESULT GetValue(DISPID id, VARIANT* result);
    HRESULT PutValue(DISPID id, const VARIANT& value);

    Description description_;
    vx::ConnectionPoint notify_{this, IPropertyNotifySink::kIID};
};

// Reads the other font only through IFont, so it may be another implementation than FontObject.
HRESULT FontObject::IsEqual(IFont* other) {
    if (!other) return E_POINTER;
    BStr name;
    CY size{};
    BOOL italic = FALSE, underline = FALSE, strike = FALSE;
    SHORT weight = 0, charset = 0;
    // A font that cannot be read in full counts as different rather than as an error.
    if (FAILED(other->get_Name(name.Put())) || FAILED(other->get_Size(&size)) || FAILED(other->get_Italic(&italic)) ||
        FAILED(other->get_Underline(&underline)) || FAILED(other->get_Strikethrough(&strike)) ||
        FAILED(other->get_Weight(&weight)) || FAILED(other->get_Charset(&charset)))
        return S_FALSE;
    const Description& d = description_;
    // Bold is not compared because the weight decides it. Sizes must agree to the currency unit:
    // 82500 and 82501 differ.
    const bool same = SameFaceName(name.View(), d.name) && size.int64 == d.size.int64 && weight == d.weight &&
                      charset == d.charset && (italic != FALSE) == d.italic && (underline != FALSE) == d.underline &&
                      (strike != FALSE) == d.strikethrough;
    return same ? S_OK : S_FALSE;
}

// By Automation convention names[0] is the member and any further names are its parameters.
HRESULT FontObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids) return E_POINTER;
    if (count == 0) return S_OK;
    // Set before the lookup, so that names left unresolved have a defined id on the failures that
    // follow.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (!names[0]) return DISP_E_UNKNOWNNAME;
    for (const FontProperty& p : kProperties) {
        if (SameFaceName(p.name, names[0])) {
            // With two names such as "Size" and "x", ids[0] is still filled in, ids[1] stays
            // DISPID_UNKNOWN and the call reports an unknown name.
            ids[0] = p.id;
            // The properties take no named parameters.
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

// Expects an id that Invoke has already found in kProperties.
HRESULT FontObject::GetValue(DISPID id, VARIANT* result) {
    vx::Variant value;
    VARIANT& v = *value.Get();
    switch (id) {
    case DISPID_FONT_NAME:
        v.vt = VT_BSTR;
        // On failure get_Name has stored a null pointer, which is a valid empty VT_BSTR, so the
        // half-built value can still be cleared.
        if (HRESULT hr = get_Name(&v.bstrVal); FAILED(hr)) return hr;
        break;
    case DISPID_FONT_SIZE: v.vt = VT_CY; v.cyVal = description_.size; break;
    case DISPID_FONT_WEIGHT: v.vt = VT_I2; v.iVal = description_.weight; break;
    case DISPID_FONT_CHARSET: v.vt = VT_I2; v.iVal = description_.charset; break;
    // The four flags share this branch; an id without a case of its own would read as false here.
    default: {
        BOOL flag = FALSE;
        if (id == DISPID_FONT_BOLD) get_Bold(&flag);
        if (id == DISPID_FONT_ITALIC) get_Italic(&flag);
        if (id == DISPID_FONT_UNDER) get_Underline(&flag);
        if (id == DISPID_FONT_STRIKE) get_Strikethrough(&flag);
        v.vt = VT_BOOL;
        // Automation's true is -1 (VARIANT_TRUE), not the 1 of a BOOL, so the flag cannot be
        // copied across.
        v.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    }
    }
    // A caller that wants no result may pass null. Otherwise Detach moves ownership of the value,
    // including a name's BSTR, to the caller.
    if (result) *result = value.Detach();
    return S_OK;
}

// Reads the union field without looking at vt, so the value must already have the type listed in
// kProperties. The name is copied by put_Name and the BSTR stays with the caller's variant.
HRESULT FontObject::PutValue(DISPID id, const VARIANT& value) {
    switch (id) {
    case DISPID_FONT_NAME: return put_Name(value.bstrVal);
    case DISPID_FONT_SIZE: return put_Size(value.cyVal);
    case DISPID_FONT_BOLD: return put_Bold(value.boolVal != VARIANT_FALSE);
    case DISPID_FONT_ITALIC: return put_Italic(value.boolVal != VARIANT_FALSE);
    case DISPID_FONT_UNDER: return put_Underline(value.boolVal != VARIANT_FALSE);
    case DISPID_FONT_STRIKE: return put_Strikethrough(value.boolVal != VARIANT_FALSE);
    case DISPID_FONT_WEIGHT: return put_Weight(value.iVal);
    case DISPID_FONT_CHARSET: return put_Charset(value.iVal);
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT FontObject::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO*, UINT* argError) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params) return E_INVALIDARG;
    const FontProperty* property = FindProperty(id);
    if (!property) return DISP_E_MEMBERNOTFOUND;

    // Tested before the read flags, so a call that carries both kinds is treated as an assignment.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        // The new value may come unnamed or under the name DISPID_PROPERTYPUT, which Automation
        // clients use for assignments.
        if (params->cNamedArgs > 1 || (params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
            return DISP_E_PARAMNOTFOUND;
        vx::Variant value;
        // The caller's argument stays untouched and the converted copy is used. A Size sent as the
        // double 8.25 becomes currency 82500; for text, lcid decides how the number is read.
        HRESULT hr = VariantChangeTypeEx(value.Get(), &params->rgvarg[0], lcid, 0, property->type);
        if (FAILED(hr)) {
            // The index into rgvarg of the argument that did not convert; there is only one.
            if (argError) *argError = 0;
            return hr;
        }
        return PutValue(id, *value.Get());
    }
    // A method call without arguments reads the property, as Automation clients expect.
    if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
        if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        return GetValue(id, result);
    }
    return DISP_E_MEMBERNOTFOUND;
}

}  // namespace

HRESULT OleCreateFontIndirect(FONTDESC* desc, REFIID iid, void** font) {
    if (!font) return E_POINTER;
    *font = nullptr;
    if (!desc) return E_POINTER;
    // The same limits as in put_Name, put_Size and put_Weight, so a font cannot start with a value
    // its setters would refuse. Weights 0 and 1000 both pass.
    if (!desc->lpstrName || !desc->lpstrName[0] || desc->cySize.int64 < 0 || desc->sWeight < 0 ||
        desc->sWeight > kMaxWeight)
        return E_INVALIDARG;
    Description description;
    description.name = desc->lpstrName;
    description.size = desc->cySize;
    description.weight = desc->sWeight;
    description.charset = desc->sCharset;
    description.italic = desc->fItalic != FALSE;
    description.underline = desc->fUnderline != FALSE;
    description.strikethrough = desc->fStrikethrough != FALSE;
    ComPtr<FontObject> object = vx::MakeCom<FontObject>(std::move(description));
    // QueryInterface takes the caller's reference and the local one is dropped on return. If iid
    // is not supported, that drop destroys the new font.
    return object->QueryInterface(iid, font);
}
