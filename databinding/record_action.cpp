// The record action of a click on a bound button.
#include "control/control.h"

void CVXCmdCtrl::PerformRecordAction() {
    // An unbound button has no record to act on. The actions on a bound cursor need the cursor
    // interfaces (ICursorMove, ICursorUpdateARow), which the platform does not offer yet.
    if (!pDataSource) return;
}
