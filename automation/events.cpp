// The control's own event; the stock events are fired by the platform.
#include "VXCmdLib.h"
#include "control/control.h"

void CVXCmdCtrl::FireQueryMethod(SHORT* cancel) {
    FireEvent(VXCmdLib::_DVXCmdEvents::QueryMethod, vx::EventParams().ShortRef(cancel));
}
