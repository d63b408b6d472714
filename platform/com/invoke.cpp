/*
 * Reduces a call through IDispatch to one function call. The property helpers both go through
 * InvokeProperty, which builds the DISPPARAMS and settles who owns the exception strings; the name
 * lookups supply the DISPID it takes. No state is kept between calls.
 */
#include "com/invoke.h"

#include <string>
#include <vector>

namespace vx {

HRESULT InvokeProperty(IDispatch* object, DISPID id, WORD flags, std::span<VARIANT> args, VARIANT* result,
                       EXCEPINFO* info) {
    if (!object) return E_POINTER;
    // DISPPARAMS lists the arguments last first. The copies are shallow: the callee only reads
    // in-arguments and writes through the pointers of by-reference ones.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // After the reversal the assigned value is at index 0, where named arguments belong: {index,
    // value} becomes {value, index}, and one name covers just the value.
    if (put && !reversed.empty()) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    // Stands in when the caller wants no details, so that strings the callee allocates can still
    // be freed below.
    EXCEPINFO local{};
    EXCEPINFO* exception = info ? info : &local;
    *exception = EXCEPINFO{};
    UINT argError = 0;
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception, &argError);
    if (hr == DISP_E_EXCEPTION && exception->pfnDeferredFillIn) {
        exception->pfnDeferredFillIn(exception);
        // Cleared so that the caller does not run it a second time.
        exception->pfnDeferredFillIn = nullptr;
    }
    if (!info) {
        SysFreeString(local.bstrSource);
        SysFreeString(local.bstrDescription);
        SysFreeString(local.bstrHelpFile);
    }
    return hr;
}

HRESULT GetProperty(IDispatch* object, DISPID id, VARIANT* result, EXCEPINFO* info) {
    return InvokeProperty(object, id, DISPATCH_PROPERTYGET, {}, result, info);
}

HRESULT PutProperty(IDispatch* object, DISPID id, const VARIANT& value, EXCEPINFO* info) {
    // The span needs a mutable VARIANT. This copy shares the contents of `value`, so it must not
    // be cleared here.
    VARIANT arg = value;
    return InvokeProperty(object, id, DISPATCH_PROPERTYPUT, std::span<VARIANT>(&arg, 1), nullptr, info);
}

HRESULT GetIDOfName(IDispatch* object, std::u16string_view name, DISPID* id) {
    if (!object || !id) return E_POINTER;
    // A view need not end in a null and is read-only; GetIDsOfNames takes a mutable,
    // null-terminated string.
    std::u16string text(name);
    LPOLESTR names[] = {text.data()};
    return object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

HRESULT GetIDOfName(IDispatch* object, std::string_view ansiName, DISPID* id) {
    return GetIDOfName(object, std::u16string_view(WidenAnsi(ansiName)), id);
}

}  // namespace vx
