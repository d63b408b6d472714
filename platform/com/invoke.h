// Calling Automation objects from C++: arguments in natural order, puts named as the
// protocol wants, names looked up one at a time.
#pragma once

#include <span>
#include <string_view>

#include "com/dispatch.h"

namespace vx {

// Invokes member `id` with `args` in the order a program writes them (the helper reverses
// them for DISPPARAMS). For DISPATCH_PROPERTYPUT and DISPATCH_PROPERTYPUTREF the last argument
// is the value assigned and is named DISPID_PROPERTYPUT. `result` and `info` may be null; a
// deferred exception is filled in before returning DISP_E_EXCEPTION.
HRESULT InvokeProperty(IDispatch* object, DISPID id, WORD flags, std::span<VARIANT> args, VARIANT* result,
                       EXCEPINFO* info = nullptr);

HRESULT GetProperty(IDispatch* object, DISPID id, VARIANT* result, EXCEPINFO* info = nullptr);
HRESULT PutProperty(IDispatch* object, DISPID id, const VARIANT& value, EXCEPINFO* info = nullptr);

// The DISPID of one member name (case-insensitive, as GetIDsOfNames matches).
HRESULT GetIDOfName(IDispatch* object, std::u16string_view name, DISPID* id);
// The same for a Windows-1252 name, as scripts and form files write it.
HRESULT GetIDOfName(IDispatch* object, std::string_view ansiName, DISPID* id);

}  // namespace vx
