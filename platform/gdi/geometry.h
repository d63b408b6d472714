// Value-type helpers over RECT, POINT and SIZE (portable).
#pragma once

#include "portable/gdi/geometry.h"
