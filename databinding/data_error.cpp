// Cursor failures as the user sees them: the stock Error event with the HRESULT's code and a
// message from the string table.
#include "control/control.h"
#include "framework/module_state.h"
#include "resources/resource.h"
#include "system/resources.h"

namespace {

struct DataErrorMessage {
    HRESULT hr;
    UINT stringId;
};

constexpr DataErrorMessage kDataErrors[] = {
    {E_FAIL, IDS_DATA_PROVIDER_ERROR},
    {E_OUTOFMEMORY, IDS_DATA_OUT_OF_MEMORY},
    {CURSOR_DB_E_BADBOOKMARK, IDS_DATA_BAD_BOOKMARK},
    {CURSOR_DB_E_ROWDELETED, IDS_DATA_ROW_DELETED},
    {CURSOR_DB_E_UPDATEINPROGRESS, IDS_DATA_UPDATE_IN_PROGRESS},
    {CURSOR_DB_E_CANTLOCK, IDS_DATA_CANT_LOCK},
    {CURSOR_DB_E_DATACHANGED, IDS_DATA_CHANGED},
    {CURSOR_DB_E_SCHEMAVIOLATION, IDS_DATA_SCHEMA_VIOLATION},
    {CURSOR_DB_E_NOTSUPPORTED, IDS_DATA_NOT_SUPPORTED},
};
constexpr UINT kUnknownDataError = IDS_DATA_UNKNOWN_ERROR;

UINT MessageIdFor(HRESULT hr) {
    for (const DataErrorMessage& entry : kDataErrors) {
        if (entry.hr == hr) return entry.stringId;
    }
    return kUnknownDataError;
}

}  // namespace

void CVXCmdCtrl::ReportDataError(HRESULT hr) {
    char text[256];
    const int length = LoadStringA(AfxGetResourceHandle(), MessageIdFor(hr), text, sizeof text);
    text[length > 0 ? length : 0] = '\0';
    FireError(HRESULT_CODE(hr), text, 0);
}
