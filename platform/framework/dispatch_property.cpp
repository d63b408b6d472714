#include "framework/dispatch_property.h"

#include "com/bstr.h"
#include "typelib/typeinfo.h"
#include "window/message_box.h"

namespace vx {
namespace {

HRESULT DispIdOf(IDispatch* object, const std::string& property, DISPID* id) {
    vx::OleString name = WidenAnsi(property);
    LPOLESTR names[] = {name.data()};
    return object->GetIDsOfNames(IID_NULL, names, 1, 0, id);
}

std::string NameOfType(ITypeInfo* info, const TYPEDESC& type) {
    const TYPEDESC* target = &type;
    if (target->vt == VT_PTR && target->lptdesc) target = target->lptdesc;
    if (target->vt != VT_USERDEFINED) return {};
    ComPtr<ITypeInfo> referenced;
    if (FAILED(info->GetRefTypeInfo(target->hreftype, referenced.Put()))) return {};
    BSTR name = nullptr;
    if (FAILED(referenced->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr))) return {};
    std::string text = NarrowAnsi(name ? name : OLESTR(""));
    SysFreeString(name);
    return text;
}

std::string MemberName(ITypeInfo* info, MEMBERID id) {
    BSTR name = nullptr;
    UINT count = 0;
    if (FAILED(info->GetNames(id, &name, 1, &count)) || count == 0) return {};
    std::string text = NarrowAnsi(name ? name : OLESTR(""));
    SysFreeString(name);
    return text;
}

}  // namespace

HRESULT GetPropertyByName(IDispatch* object, const std::string& name, Variant& value) {
    DISPID id = 0;
    HRESULT hr = object ? DispIdOf(object, name, &id) : E_POINTER;
    if (FAILED(hr)) return hr;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Put(), nullptr, nullptr);
}

HRESULT PutPropertyByName(HWND owner, IDispatch* object, const std::string& name, const Variant& value) {
    DISPID id = 0;
    HRESULT hr = object ? DispIdOf(object, name, &id) : E_POINTER;
    if (FAILED(hr)) return hr;
    Variant argument(value);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{argument.Get(), &named, 1, 1};
    const WORD flags = (value.Type() == VT_DISPATCH || value.Type() == VT_UNKNOWN) ? DISPATCH_PROPERTYPUTREF
                                                                                  : DISPATCH_PROPERTYPUT;
    EXCEPINFO error{};
    hr = object->Invoke(id, IID_NULL, 0, flags, &params, nullptr, &error, nullptr);
    if (hr == DISP_E_EXCEPTION && error.bstrDescription)
        MessageBoxA(owner, NarrowAnsi(error.bstrDescription).c_str(), nullptr, MB_ICONEXCLAMATION | MB_OK);
    SysFreeString(error.bstrSource);
    SysFreeString(error.bstrDescription);
    SysFreeString(error.bstrHelpFile);
    return hr;
}

std::vector<std::string> PropertiesOfType(IDispatch* object, std::string_view typeName) {
    std::vector<std::string> names;
    ComPtr<ITypeInfo> info;
    // In the frame's locale, US English, which its page sites report.
    if (!object || FAILED(object->GetTypeInfo(0, 0x0409, info.Put())) || !info) return names;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return names;
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        if (FAILED(info->GetVarDesc(i, &var))) continue;
        if (NameOfType(info.Get(), var->elemdescVar.tdesc) == typeName) names.push_back(MemberName(info.Get(), var->memid));
        info->ReleaseVarDesc(var);
    }
    info->ReleaseTypeAttr(attr);
    return names;
}

}  // namespace vx
