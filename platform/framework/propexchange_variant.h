// The exchange's C++ values (ExchangeProp's `vt` and `value`) as VARIANTs, for the media that
// store values by type: the property bag reads and writes VARIANTs, the binary stream keeps a
// type tag with each value.
#pragma once

#include "com/variant_value.h"

namespace vx {

// The value at `value`, whose C++ type follows `vt` as ExchangeProp describes, as a VARIANT of
// type `vt` (strings as BSTRs widened from Windows-1252).
Variant VariantFromExchangeValue(VARTYPE vt, const void* value);

// Converts `stored` to `vt` with VariantChangeType and stores it at `value`; a value that does
// not convert (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW), or an empty one, leaves `value` alone.
HRESULT ExchangeValueFromVariant(const VARIANT& stored, VARTYPE vt, void* value);

}  // namespace vx
