#include "framework/dispatch_map.h"

#include <cctype>

#include "com/variant_value.h"
#include "framework/dispatch_exception.h"

namespace vx {

namespace {

std::string LowerAscii(vx::OleStringView name) {
    std::string key;
    key.reserve(name.size());
    for (OLECHAR c : name) {
        key.push_back(c < 0x80 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '\x7f');
    }
    return key;
}

std::string LowerAscii(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Brings an argument to the entry's type: interfaces by identity, everything else by the
// standard conversion, so out-of-range integers are refused here and never reach a setter.
HRESULT ConvertArgument(const VARIANT& arg, VARTYPE vt, VARIANT* out) {
    VARIANT direct;
    VariantInit(&direct);
    HRESULT hr = VariantCopyInd(&direct, const_cast<VARIANT*>(&arg));
    if (FAILED(hr)) return hr;
    if (vt == VT_VARIANT) {
        *out = direct;
        return S_OK;
    }
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        if (direct.vt == VT_DISPATCH || direct.vt == VT_UNKNOWN) {
            *out = direct;
            return S_OK;
        }
        bool nothing = direct.vt == VT_EMPTY || direct.vt == VT_NULL;
        VariantClear(&direct);
        if (!nothing) return DISP_E_TYPEMISMATCH;
        out->vt = vt;
        out->punkVal = nullptr;
        return S_OK;
    }
    hr = VariantChangeType(out, &direct, 0, vt);
    VariantClear(&direct);
    return hr;
}

}  // namespace

namespace detail {

std::string BstrArgumentToAnsi(const VARIANT& v) { return v.vt == VT_BSTR ? AnsiFromBstr(v.bstrVal) : std::string(); }

}  // namespace detail

DispatchTable::DispatchTable(std::vector<DispatchEntry> entries) : entries_(std::move(entries)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        byId_.try_emplace(entries_[i].dispid, i);
        byName_.try_emplace(LowerAscii(entries_[i].name), entries_[i].dispid);
    }
}

const DispatchEntry* DispatchTable::Find(DISPID id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &entries_[it->second];
}

DISPID DispatchTable::FindName(vx::OleStringView name) const {
    auto it = byName_.find(LowerAscii(name));
    return it == byName_.end() ? DISPID_UNKNOWN : it->second;
}

HRESULT DispatchTable::GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const {
    if (!names || !ids) return E_POINTER;
    if (count == 0) return S_OK;
    HRESULT hr = S_OK;
    ids[0] = names[0] ? FindName(names[0]) : DISPID_UNKNOWN;
    if (ids[0] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    // Our members take no named arguments.
    for (UINT i = 1; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT DispatchTable::Invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO* exception, UINT* argError) const {
    const DispatchEntry* entry = Find(id);
    if (!entry) return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    try {
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (entry->isMethod || !entry->put) return DISP_E_MEMBERNOTFOUND;
            if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
            if (params->cNamedArgs > 1 ||
                (params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
                return DISP_E_PARAMNOTFOUND;
            // Owned, so a setter that refuses (throws) does not leak the converted argument.
            vx::Variant value;
            HRESULT hr = ConvertArgument(params->rgvarg[0], entry->vt, value.Put());
            if (SUCCEEDED(hr)) hr = entry->put(self, *value.Get());
            if (FAILED(hr) && argError) *argError = 0;
            return hr;
        }
        if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
        if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        if (entry->isMethod) {
            if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
            entry->call(self);
            if (result) VariantInit(result);
            return S_OK;
        }
        if (!(flags & DISPATCH_PROPERTYGET) || !entry->get) return DISP_E_MEMBERNOTFOUND;
        VARIANT value;
        entry->get(self, &value);
        if (result) *result = value;
        else VariantClear(&value);
        return S_OK;
    } catch (const COleDispatchException& error) {
        if (!exception) return error.scode();
        error.FillExcepInfo(exception);
        return DISP_E_EXCEPTION;
    }
}

}  // namespace vx
