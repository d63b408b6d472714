// The stock objects (platform-internal): created on first use, never deleted.
#pragma once

#include "gdi/gdi_objects.h"

namespace vx {

// Registers an object as a stock object and returns its handle.
void* AddStockObject(std::shared_ptr<GdiObject> object);
[[nodiscard]] HGDIOBJ StockObject(int index);
// The stock font of an index, a new object each call (StockObject keeps the first).
[[nodiscard]] std::shared_ptr<GdiObject> MakeStockFont(int index);
// Copies a font's LOGFONTA for GetObjectA.
int DescribeFont(const GdiObject& font, int size, void* buffer);

} // namespace vx
