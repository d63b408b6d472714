/*
 * Passes the DWORD version through the property exchange as a signed Long, casting both ways so
 * that its bits survive.
 */
#include "framework/propexchange_version.h"

namespace vx {

BOOL ExchangeVersionProp(CPropExchange& px, DWORD& version, DWORD defaultVersion) {
    LONG stored = static_cast<LONG>(version);
    const LONG fallback = static_cast<LONG>(defaultVersion);
    BOOL found = px.ExchangeProp(kVersionPropertyName, VT_I4, &stored, &fallback);
    version = static_cast<DWORD>(stored);
    return found;
}

}  // namespace vx
