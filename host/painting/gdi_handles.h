// Owners of the device contexts and GDI objects the container makes while painting a control.
#pragma once

#include <memory>
#include <type_traits>

#include "gdi/dc.h"
#include "gdi/objects.h"

namespace vxhost {

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

}  // namespace vxhost
