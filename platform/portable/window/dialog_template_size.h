// The size a dialog template lays its dialog out to (a property page reports it to its frame).
#pragma once

#include <span>

#include "window/dialog.h"

namespace vx {

// The client size in pixels a dialog of this template gets; {0, 0} when it cannot be read.
[[nodiscard]] SIZE DialogTemplateSize(std::span<const BYTE> dialogTemplate);

}  // namespace vx
