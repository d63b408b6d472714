/*
 * Composes the form's picture in two passes over the controls: the first finds how far they reach,
 * which sets the image size; the second renders each control separately and places the result at
 * its corner, in name order.
 */
#include "gallery/form_image.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "automation/automation_error.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "painting/control_painting.h"
#include "world/host_error.h"

namespace vxhost {

std::optional<Image> PaintForm(Form& form, LONG margin, std::ostream& errors) {
    const std::vector<HostedControl*> controls = form.Controls();
    if (controls.empty()) return std::nullopt;
    // Starting at 0 keeps the form's origin in the image. Controls ending at (150, 60) and (90,
    // 200) with margin 10 give 160 x 210.
    LONG right = 0;
    LONG bottom = 0;
    for (const HostedControl* control : controls) {
        right = std::max(right, control->site().rect().right);
        bottom = std::max(bottom, control->site().rect().bottom);
    }
    // Summed in 64 bits, and checked below before narrowing back to LONG.
    const std::int64_t width = std::int64_t{right} + margin;
    const std::int64_t height = std::int64_t{bottom} + margin;
    if (!vx::SurfaceFits(width, height)) {
        throw HostError("the controls reach " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels, more than an image holds (" + std::to_string(vx::kMaxSurfacePixels) + ")");
    }
    Image image(static_cast<LONG>(width), static_cast<LONG>(height), GetSysColor(COLOR_BTNFACE));
    for (HostedControl* control : controls) {
        const RECT& place = control->site().rect();
        std::optional<Image> painted;
        const HRESULT hr = RenderControl(control->object(), control->window(),
                                         {place.right - place.left, place.bottom - place.top},
                                         control->site().ambients().BackColorRgb(), painted);
        // A control that fails leaves plain background in its place and the loop goes on.
        if (FAILED(hr)) errors << control->name() << ": " << AutomationErrorLine(hr) << '\n';
        else image.Place(*painted, {place.left, place.top});
    }
    return image;
}

}  // namespace vxhost
