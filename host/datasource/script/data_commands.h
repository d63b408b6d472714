// The script's Data commands: datasource, sql, bind, row and move.
#pragma once

#include <span>

#include "commands/command.h"

namespace vxhost {

std::span<const Command> DataCommands();

}  // namespace vxhost
