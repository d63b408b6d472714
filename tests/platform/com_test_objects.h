// Small COM objects for the tests: an Automation object with a default value, and a sink.
#pragma once

#include <vector>

#include "com/connection.h"
#include "com/object.h"
#include "com/variant_value.h"

namespace vx::test {

// Answers DISPID_VALUE with a stored value, as an object's default property would.
class ValueObject final : public ComObject<ValueObject, IDispatch> {
public:
    explicit ValueObject(Variant value) : value_(std::move(value)) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        if (id != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || params->cArgs != 0) return DISP_E_MEMBERNOTFOUND;
        return VariantCopy(result, value_.Get());
    }

private:
    Variant value_;
};

// Records the property changes a connection point delivers.
class RecordingSink final : public ComObject<RecordingSink, IPropertyNotifySink> {
public:
    HRESULT STDMETHODCALLTYPE OnChanged(LONG id) override {
        changes.push_back(id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnRequestEdit(LONG) override { return S_OK; }

    std::vector<LONG> changes;
};

}  // namespace vx::test
