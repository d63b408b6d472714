// The module's tests keep the Windows directory of the defaults store and the registry file in a
// temporary folder.
#pragma once

#include "support/temp_folder.h"
