// The dispatch table: binds DISPIDs and names to a class's accessors, and answers IDispatch
// calls through it. Entries are built with the Disp* helpers below from member functions; the
// table converts arguments to the property's type first, so an accessor only ever sees values
// of its own type (a VARIANT_BOOL argument arrives as a BOOL of 0 or 1).
#pragma once

#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/unknown.h"

namespace vx {

struct DispatchEntry {
    const char* name;
    DISPID dispid;
    VARTYPE vt;  // the property's type; VT_EMPTY for methods
    bool isMethod;
    void (*get)(void* self, VARIANT* result);     // null: the property cannot be read
    HRESULT (*put)(void* self, VARIANT& value);  // value already of type vt; null: read-only
    void (*call)(void* self);                     // methods (no arguments, no result)
};

class DispatchTable {
public:
    explicit DispatchTable(std::vector<DispatchEntry> entries);

    std::span<const DispatchEntry> entries() const { return entries_; }
    // The first entry with that DISPID, or null.
    const DispatchEntry* Find(DISPID id) const;
    // The DISPID of the first entry with that name (case-insensitive), or DISPID_UNKNOWN.
    DISPID FindName(vx::OleStringView name) const;

    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const;
    // Calls the entry on `self`. Accessors report refusals by throwing COleDispatchException,
    // which becomes DISP_E_EXCEPTION with `exception` filled (or the error's own code when the
    // caller passed no EXCEPINFO).
    HRESULT Invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                   UINT* argError) const;

private:
    std::vector<DispatchEntry> entries_;
    std::unordered_map<DISPID, std::size_t> byId_;
    std::unordered_map<std::string, DISPID> byName_;  // lower-case ASCII
};

namespace detail {

template <class R>
void StoreResult(VARTYPE vt, R value, VARIANT* out) {
    VariantInit(out);
    if constexpr (std::is_same_v<R, VARIANT>) {
        *out = value;
        return;
    } else {
        out->vt = vt;
        if constexpr (std::is_same_v<R, BSTR>) {
            out->bstrVal = value;
        } else if constexpr (std::is_convertible_v<R, IDispatch*>) {
            if (vt == VT_DISPATCH) out->pdispVal = value;
            else out->punkVal = value;
        } else if constexpr (std::is_pointer_v<R>) {
            out->punkVal = static_cast<IUnknown*>(value);
        } else if (vt == VT_BOOL) {
            out->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (vt == VT_I2) {
            out->iVal = static_cast<SHORT>(value);
        } else if (vt == VT_R4) {
            out->fltVal = static_cast<FLOAT>(value);
        } else {
            out->lVal = static_cast<LONG>(value);
        }
    }
}

// A scalar argument of an accessor from a VARIANT already converted to the entry's type.
template <class A>
A LoadScalar(const VARIANT& v) {
    if constexpr (std::is_same_v<A, FLOAT>) return v.fltVal;
    else if constexpr (std::is_same_v<A, SHORT>) return v.iVal;
    else if (v.vt == VT_BOOL) return static_cast<A>(v.boolVal != 0 ? 1 : 0);
    else return static_cast<A>(v.lVal);
}

// An interface argument: the VARIANT holds an IUnknown or IDispatch (or nothing); it is asked
// for the accessor's interface. False when the object does not answer it.
template <class I>
bool LoadInterface(const VARIANT& v, ComPtr<I>& out) {
    IUnknown* object = v.vt == VT_DISPATCH ? v.pdispVal : v.punkVal;
    if (!object) return true;
    return SUCCEEDED(object->QueryInterface(uuidof<I>(), out.PutVoid()));
}

template <class M>
struct MemberFunction;
template <class T, class R, class... A>
struct MemberFunction<R (T::*)(A...)> {
    using Class = T;
    using Result = R;
    using Arg = std::tuple_element_t<0, std::tuple<A..., void>>;
};

std::string BstrArgumentToAnsi(const VARIANT& v);

template <class A, class Apply>
HRESULT PassArgument(VARIANT& value, Apply&& apply) {
    if constexpr (std::is_same_v<A, LPCSTR>) {
        std::string text = BstrArgumentToAnsi(value);
        apply(text.c_str());
    } else if constexpr (std::is_same_v<A, const VARIANT&>) {
        apply(value);
    } else if constexpr (std::is_pointer_v<A>) {
        ComPtr<std::remove_pointer_t<A>> object;
        if (!LoadInterface(value, object)) return DISP_E_TYPEMISMATCH;
        apply(object.Get());
    } else {
        apply(LoadScalar<A>(value));
    }
    return S_OK;
}

}  // namespace detail

// A property with a getter and a setter; pass nullptr for a missing one. The getter returns
// the value (a BSTR, interface or VARIANT result belongs to the caller); the setter takes
// SHORT, LONG, BOOL, FLOAT, LPCSTR (8-bit text), an interface pointer or const VARIANT&.
template <auto Get, auto Set, VARTYPE Vt>
DispatchEntry DispProperty(const char* name, DISPID id) {
    DispatchEntry e{name, id, Vt, false, nullptr, nullptr, nullptr};
    if constexpr (Get != nullptr) {
        using G = detail::MemberFunction<decltype(Get)>;
        e.get = [](void* self, VARIANT* out) {
            auto& object = *static_cast<typename G::Class*>(self);
            detail::StoreResult(Vt, (object.*Get)(), out);
        };
    }
    if constexpr (Set != nullptr) {
        using S = detail::MemberFunction<decltype(Set)>;
        e.put = [](void* self, VARIANT& value) {
            auto& object = *static_cast<typename S::Class*>(self);
            return detail::PassArgument<typename S::Arg>(value, [&](auto arg) { (object.*Set)(arg); });
        };
    }
    return e;
}

// A property stored straight into a member; `Notify` runs after each assignment. An interface
// member holds one counted reference.
template <auto Member, auto Notify, VARTYPE Vt>
DispatchEntry DispMemberNotify(const char* name, DISPID id) {
    DispatchEntry e{name, id, Vt, false, nullptr, nullptr, nullptr};
    using T = typename detail::MemberFunction<decltype(Notify)>::Class;
    e.get = [](void* self, VARIANT* out) {
        auto value = static_cast<T*>(self)->*Member;
        if constexpr (std::is_pointer_v<decltype(value)>) {
            if (value) value->AddRef();
        }
        detail::StoreResult(Vt, value, out);
    };
    e.put = [](void* self, VARIANT& v) -> HRESULT {
        auto& object = *static_cast<T*>(self);
        auto& value = object.*Member;
        using M = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_pointer_v<M>) {
            ComPtr<std::remove_pointer_t<M>> incoming;
            if (!detail::LoadInterface(v, incoming)) return DISP_E_TYPEMISMATCH;
            if (value) value->Release();
            value = incoming.Detach();
        } else {
            value = detail::LoadScalar<M>(v);
        }
        (object.*Notify)();
        return S_OK;
    };
    return e;
}

// A method without arguments or result.
template <auto Call>
DispatchEntry DispMethod(const char* name, DISPID id) {
    using C = detail::MemberFunction<decltype(Call)>;
    DispatchEntry e{name, id, VT_EMPTY, true, nullptr, nullptr, nullptr};
    e.call = [](void* self) { (static_cast<typename C::Class*>(self)->*Call)(); };
    return e;
}

}  // namespace vx
