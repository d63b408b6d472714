// The OLE controls data-binding interfaces (portable: ours on both platforms, the system has none).
#pragma once

#include "portable/ole/cursor.h"
