#include "interaction/hover_delay.h"

#include "system/crt.h"

namespace interaction {

UINT HoverDelay(std::time_t now) {
    // Both times are whole seconds, so the short delay means "left in this very second".
    return crt::difftime(now, LastLeaveTime) < 1.0 ? 250 : 1000;
}

}  // namespace interaction
