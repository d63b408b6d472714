// The INotifyDBEvents part of the control: the cursor calls it, the control answers. Its
// identity is the control's, so a cursor holding the sink holds the control.
#include "control/control.h"

HRESULT CVXCmdCtrl::XNotifyDBEvents::QueryInterface(REFIID iid, void** object) { return Control().ExternalQueryInterface(iid, object); }
ULONG CVXCmdCtrl::XNotifyDBEvents::AddRef() { return Control().ExternalAddRef(); }
ULONG CVXCmdCtrl::XNotifyDBEvents::Release() { return Control().ExternalRelease(); }

HRESULT CVXCmdCtrl::XNotifyDBEvents::OKToDo(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().OKToDo(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::Cancelled(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().Cancelled(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::SyncBefore(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().SyncBefore(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::AboutToDo(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().AboutToDo(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::FailedToDo(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().FailedToDo(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::SyncAfter(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().SyncAfter(what, count, reasons); }
HRESULT CVXCmdCtrl::XNotifyDBEvents::DidEvent(DWORD what, ULONG count, DBNOTIFYREASON* reasons) { return Control().DidEvent(what, count, reasons); }

HRESULT CVXCmdCtrl::OKToDo(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }
HRESULT CVXCmdCtrl::Cancelled(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }
HRESULT CVXCmdCtrl::SyncBefore(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }
HRESULT CVXCmdCtrl::AboutToDo(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }
HRESULT CVXCmdCtrl::FailedToDo(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }
HRESULT CVXCmdCtrl::SyncAfter(DWORD, ULONG, DBNOTIFYREASON*) { return S_OK; }

HRESULT CVXCmdCtrl::DidEvent(DWORD, ULONG, DBNOTIFYREASON*) {
    UpdateEnableAllowed();
    return S_OK;
}
