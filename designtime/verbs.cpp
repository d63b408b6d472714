// The button's one OLE verb.
#include "control/control.h"

namespace {

constexpr UINT kPropertiesVerbName = 200;  // "&Properties..."

}  // namespace

std::span<const COleControl::VerbMapEntry> CVXCmdCtrl::GetVerbMap() const {
    static constexpr VerbMapEntry kVerbs[] = {{kPropertiesVerbName, &CVXCmdCtrl::OnProperties}};
    return kVerbs;
}
