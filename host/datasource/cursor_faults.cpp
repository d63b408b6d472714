/*
 * Holds a plan of faults: a map from method name to a result and a count, and a list of refused
 * interface ids. FailNext fills the map and Take uses it up call by call, while Withheld only
 * looks.
 */
#include "datasource/cursor_faults.h"

#include <algorithm>

#include "com/connection.h"
#include "ole/cursor.h"

namespace vxhost {

std::span<const std::string_view> CursorFaults::Methods() {
    static constexpr std::string_view kMethods[] = {"Move",        "GetBookmark", "Clone",  "BeginUpdate",
                                                    "GetEditMode", "Update",      "Delete", "Advise"};
    return kMethods;
}

const IID* CursorFaults::InterfaceNamed(std::string_view name) {
    if (name == "ICursorMove") return &uuidof<ICursorMove>();
    if (name == "ICursorUpdateARow") return &uuidof<ICursorUpdateARow>();
    if (name == "IConnectionPointContainer") return &uuidof<IConnectionPointContainer>();
    return nullptr;
}

void CursorFaults::FailNext(std::string_view method, HRESULT hr, int count) {
    failures_.insert_or_assign(std::string(method), Failure{hr, count});
}

bool CursorFaults::Take(std::string_view method, HRESULT& hr) {
    auto it = failures_.find(method);
    if (it == failures_.end() || it->second.remaining <= 0) return false;
    hr = it->second.hr;
    // With a count of 2, the first Take leaves 1 and the second erases the entry, so the third
    // call goes through.
    if (--it->second.remaining == 0) failures_.erase(it);
    return true;
}

bool CursorFaults::Withheld(REFIID iid) const { return std::find(withheld_.begin(), withheld_.end(), iid) != withheld_.end(); }

}  // namespace vxhost
