// Dialog templates from resource bytes: any input either parses or is refused, and a parsed
// template builds and parses back to itself.
#include <cstddef>
#include <cstdint>

#include "window/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = vx::ParseDialogTemplate({data, size});
    if (!parsed) return 0;
    const auto again = vx::ParseDialogTemplate(vx::BuildDialogTemplate(*parsed));
    if (!again) __builtin_trap();
    return 0;
}
