// Puts a DC's previous selection back at the end of a scope (portable).
#pragma once

#include "portable/gdi/selection_guard.h"
