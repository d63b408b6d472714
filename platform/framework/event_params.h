// The arguments of an event, in their natural order. By-reference arguments point at the
// caller's variable, so a handler's change is seen when FireEvent returns.
#pragma once

#include <vector>

#include "com/variant.h"

namespace vx {

class EventParams {
public:
    EventParams& Short(SHORT value) { return Add(VT_I2, [&](VARIANT& v) { v.iVal = value; }); }
    EventParams& ShortRef(SHORT* value) { return Add(VT_I2 | VT_BYREF, [&](VARIANT& v) { v.piVal = value; }); }
    EventParams& Long(LONG value) { return Add(VT_I4, [&](VARIANT& v) { v.lVal = value; }); }
    EventParams& Scode(SCODE value) { return Add(VT_ERROR, [&](VARIANT& v) { v.scode = value; }); }
    EventParams& Bool(BOOL value) {
        return Add(VT_BOOL, [&](VARIANT& v) { v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; });
    }
    EventParams& BoolRef(VARIANT_BOOL* value) {
        return Add(VT_BOOL | VT_BYREF, [&](VARIANT& v) { v.pboolVal = value; });
    }
    // The BSTR stays the caller's.
    EventParams& Bstr(BSTR value) { return Add(VT_BSTR, [&](VARIANT& v) { v.bstrVal = value; }); }
    EventParams& BstrRef(BSTR* value) { return Add(VT_BSTR | VT_BYREF, [&](VARIANT& v) { v.pbstrVal = value; }); }

    // Natural order; DISPPARAMS wants them reversed.
    const std::vector<VARIANT>& args() const { return args_; }

private:
    template <class Fill>
    EventParams& Add(VARTYPE vt, Fill fill) {
        VARIANT v;
        VariantInit(&v);
        v.vt = vt;
        fill(v);
        args_.push_back(v);
        return *this;
    }

    std::vector<VARIANT> args_;
};

}  // namespace vx
