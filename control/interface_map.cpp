// The interfaces the button adds to its identity: the data source's notification sink and the
// inspection part for test containers.
#include "control/control.h"

std::span<const COleControl::InterfaceMapEntry> CVXCmdCtrl::GetInterfaceMap() const {
    static const InterfaceMapEntry entries[] = {
        {&uuidof<INotifyDBEvents>(),
         [](COleControl* self) -> IUnknown* { return &static_cast<CVXCmdCtrl*>(self)->m_xNotifyDBEvents; }},
        {&uuidof<IVxControlInspect>(),
         [](COleControl* self) -> IUnknown* { return &static_cast<CVXCmdCtrl*>(self)->m_xInspect; }},
    };
    return entries;
}
