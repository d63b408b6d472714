// The script's commands: each is a name and a function that reads its arguments from the
// line and acts on the session. Every group of commands lists its own in a table.
#pragma once

#include <span>
#include <string_view>

#include "script/arguments.h"
#include "session.h"

namespace vxhost {

using CommandFunction = void (*)(Session& session, Arguments& args);

struct Command {
    std::string_view name;
    CommandFunction run;
};

std::span<const Command> WorldCommands();
std::span<const Command> ModuleRegistryCommands();
std::span<const Command> ControlCommands();
std::span<const Command> PersistenceCommands();
std::span<const Command> AutomationCommands();
std::span<const Command> EventCommands();
std::span<const Command> InspectionCommands();
std::span<const Command> WindowInspectionCommands();
std::span<const Command> InputCommands();
std::span<const Command> PaintingCommands();
std::span<const Command> DesignTimeCommands();

// The command of that name from every group, or null.
const Command* FindCommand(std::string_view name);

}  // namespace vxhost
