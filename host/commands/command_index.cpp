#include "commands/command.h"

namespace vxhost {

const Command* FindCommand(std::string_view name) {
    for (const auto group : {WorldCommands(), ModuleRegistryCommands(), ControlCommands(), AutomationCommands(), EventCommands(),
                             InspectionCommands(), DesignTimeCommands()}) {
        for (const Command& command : group) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

}  // namespace vxhost
