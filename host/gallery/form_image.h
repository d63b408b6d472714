// One image of the whole form: every control painted at its form position on the form's
// background, as far as the controls reach plus a margin.
#pragma once

#include <optional>
#include <ostream>

#include "form/form.h"
#include "painting/image.h"

namespace vxhost {

// Nothing when the form holds no control; a control that cannot be painted is reported on
// `errors` and left out. Throws HostError when the controls reach farther than an image holds.
std::optional<Image> PaintForm(Form& form, LONG margin, std::ostream& errors);

}  // namespace vxhost
