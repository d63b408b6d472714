// The button's one OLE verb.
#include "control/control.h"
#include "resources/resource.h"

namespace {

constexpr UINT kPropertiesVerbName = IDS_VERB_PROPERTIES;  // "&Properties..."

}  // namespace

std::span<const COleControl::VerbMapEntry> CVXCmdCtrl::GetVerbMap() const {
    static constexpr VerbMapEntry kVerbs[] = {{kPropertiesVerbName, &CVXCmdCtrl::OnProperties}};
    return kVerbs;
}
