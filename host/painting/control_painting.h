// Painting a control the way a container asks for it: into an off-screen image, or as a
// metafile picture, both through the control's IViewObject::Draw.
#pragma once

#include <optional>
#include <vector>

#include "com/unknown.h"
#include "painting/image.h"

namespace vxhost {

// An image of `size` with bounds (0, 0) - size: the container's background first, then the
// control's own erase handler (WM_ERASEBKGND to its window, when it has one, with the image's
// DC), then the control's drawing. A failed Draw leaves `image` empty.
HRESULT RenderControl(IUnknown* control, HWND window, SIZE size, COLORREF background, std::optional<Image>& image);

// The control's picture of bounds (0, 0) - bounds in a metafile DC, as a placeable metafile
// file at 96 units per inch (one unit a screen pixel).
HRESULT ControlMetafile(IUnknown* control, SIZE bounds, std::vector<BYTE>& file);

}  // namespace vxhost
