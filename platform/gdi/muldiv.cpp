/*
 * Scales an integer by a fraction, working on magnitudes and restoring the sign last, so that both
 * signs round alike.
 */
#include "gdi/muldiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c)
{
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t div = divisor < 0 ? -divisor : divisor;
    // Adding half the divisor rounds halves up: for -7 * 1 / 2, (7 + 1) / 2 is 4, giving -4.
    const std::int64_t rounded = (magnitude + div / 2) / div;
    const std::int64_t result = negative ? -rounded : rounded;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(result);
}
