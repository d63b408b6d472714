// The stock objects (platform-internal): created on first use, never deleted.
#pragma once

#include "gdi/gdi_objects.h"

namespace vx {

// Registers an object as a stock object and returns its handle.
void* AddStockObject(std::shared_ptr<GdiObject> object);
[[nodiscard]] HGDIOBJ StockObject(int index);

} // namespace vx
