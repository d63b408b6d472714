// MulDiv: a * b / c computed in 64 bits and rounded half away from zero, as the classic routine.
#pragma once

#include "base/types.h"

// Returns -1 when c is 0 or the result does not fit in 32 bits.
int MulDiv(int a, int b, int c);
