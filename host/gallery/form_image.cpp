#include "gallery/form_image.h"

#include <algorithm>

#include "automation/automation_error.h"
#include "gdi/syscolors.h"
#include "painting/control_painting.h"

namespace vxhost {

std::optional<Image> PaintForm(Form& form, LONG margin, std::ostream& errors) {
    const std::vector<HostedControl*> controls = form.Controls();
    if (controls.empty()) return std::nullopt;
    LONG right = 0;
    LONG bottom = 0;
    for (const HostedControl* control : controls) {
        right = std::max(right, control->site().rect().right);
        bottom = std::max(bottom, control->site().rect().bottom);
    }
    Image image(right + margin, bottom + margin, GetSysColor(COLOR_BTNFACE));
    for (HostedControl* control : controls) {
        const RECT& place = control->site().rect();
        std::optional<Image> painted;
        const HRESULT hr = RenderControl(control->object(), control->window(),
                                         {place.right - place.left, place.bottom - place.top},
                                         control->site().ambients().BackColorRgb(), painted);
        if (FAILED(hr)) errors << control->name() << ": " << AutomationErrorLine(hr) << '\n';
        else image.Place(*painted, {place.left, place.top});
    }
    return image;
}

}  // namespace vxhost
