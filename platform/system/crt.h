// The C run-time conversions and time routines the control calls, with the classic library's
// results (the host's C library differs in these or lacks them). time() reads the process
// clock (system/clock.h), so driven time reaches the control too.
#pragma once

#include <ctime>

#include "base/types.h"

namespace crt {

// Base 2 to 36, lower-case digits; a negative value has a leading '-' in base 10 and is read as
// its unsigned 32-bit pattern in every other base. Another base gives "". Returns `buffer`.
char* _itoa(int value, char* buffer, int radix);
char* _ltoa(LONG value, char* buffer, int radix);

// The classic general form with `digits` significant digits: trailing zeros are dropped but the
// decimal point stays (1.0 -> "1.", 0.5 -> "0.5"); exponents below -4 or from `digits` up take
// the exponent form, written with at least two exponent digits (1e20 -> "1.e+20", 1e-5 ->
// "1.e-05", 123456789.0 with 7 digits -> "1.234568e+08"). Returns `buffer`, which must hold
// digits + 8 characters.
char* _gcvt(double value, int digits, char* buffer);

std::time_t time(std::time_t* result);
double difftime(std::time_t later, std::time_t earlier);

}  // namespace crt
