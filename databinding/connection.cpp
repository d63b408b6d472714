// Binding to a data source: the DataSource assignment, and the registration of the control's
// sink on the cursor's INotifyDBEvents connection point.
#include "control/control.h"

void CVXCmdCtrl::OnDataSourceChanged() {
    ConnectNotifications();
    UpdateEnableAllowed();
    SetModifiedFlag(TRUE);
}

void CVXCmdCtrl::ConnectNotifications() {
    DisconnectNotifications();
    if (!pDataSource) return;
    // A source that cannot notify leaves the control bound but unregistered, silently.
    if (FAILED(pDataSource->QueryInterface(uuidof<IConnectionPointContainer>(), pConnPointContainer.PutVoid()))) {
        pConnPointContainer.Reset();
        return;
    }
    if (FAILED(pConnPointContainer->FindConnectionPoint(uuidof<INotifyDBEvents>(), pConnPoint.Put()))) {
        pConnPoint.Reset();
        pConnPointContainer.Reset();
        return;
    }
    if (FAILED(pConnPoint->Advise(&m_xNotifyDBEvents, &dwAdviseCookie))) {
        dwAdviseCookie = 0;
        pConnPoint.Reset();
        pConnPointContainer.Reset();
    }
}

void CVXCmdCtrl::DisconnectNotifications() {
    if (pConnPoint && dwAdviseCookie != 0) pConnPoint->Unadvise(dwAdviseCookie);
    dwAdviseCookie = 0;
    pConnPoint.Reset();
    pConnPointContainer.Reset();
}
