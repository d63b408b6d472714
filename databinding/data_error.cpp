// Cursor failures as the user sees them: the stock Error event with the HRESULT's code and a
// message from the string table.
#include "control/control.h"
#include "framework/module_state.h"
#include "system/resources.h"

namespace {

struct DataErrorMessage {
    HRESULT hr;
    UINT stringId;
};

constexpr DataErrorMessage kDataErrors[] = {
    {E_FAIL, 2037},
    {E_OUTOFMEMORY, 2038},
    {CURSOR_DB_E_BADBOOKMARK, 2039},
    {CURSOR_DB_E_ROWDELETED, 2040},
    {CURSOR_DB_E_UPDATEINPROGRESS, 2041},
    {CURSOR_DB_E_CANTLOCK, 2042},
    {CURSOR_DB_E_DATACHANGED, 2044},
    {CURSOR_DB_E_SCHEMAVIOLATION, 2045},
    {CURSOR_DB_E_NOTSUPPORTED, 2047},
};
constexpr UINT kUnknownDataError = 2046;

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
