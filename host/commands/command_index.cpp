/*
 * Finds a script command by searching the groups' tables in turn, comparing names exactly, case
 * included.
 */
#include "commands/command.h"
#include "datasource/script/data_commands.h"

namespace vxhost {

const Command* FindCommand(std::string_view name) {
    // The first match wins, so group order matters for a repeated name. The result points into a
    // group's table.
    for (const auto group : {WorldCommands(), ModuleRegistryCommands(), ControlCommands(), PersistenceCommands(),
                             AutomationCommands(), EventCommands(), InspectionCommands(), WindowInspectionCommands(),
                             InputCommands(), PaintingCommands(), DataCommands(), DesignTimeCommands()}) {
        for (const Command& command : group) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

}  // namespace vxhost
