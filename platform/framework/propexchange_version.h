// The property-set version as the media store it, and which versions are legacy sets.
#pragma once

#include "framework/propexchange.h"

namespace vx {

// The name under which both media store the version: a Long, major number in the high word
// (4.1 is 0x00040001, 262145).
inline constexpr char kVersionPropertyName[] = "_Version";

// Exchanges the version as the property "_Version". Loading a set without one gives
// `defaultVersion`.
BOOL ExchangeVersionProp(CPropExchange& px, DWORD& version, DWORD defaultVersion);

// Major versions below 4 are the 16-bit generation of a control, 4 and above the 32-bit one. A
// set of the older generation loaded by a control of the newer runs its legacy conversion.
inline constexpr bool IsLegacyVersion(DWORD storedVersion, DWORD currentVersion) {
    return (storedVersion >> 16) < 4 && (currentVersion >> 16) >= 4;
}

}  // namespace vx
