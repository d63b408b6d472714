// The module's string table: every user-visible text, error message and INI key name, by the
// number the code loads it with.
#pragma once

#include <span>

#include "system/resources.h"

std::span<const vx::StringEntry> ModuleStringTable();
