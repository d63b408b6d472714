// The classic run-time conversions the defaults store writes its numbers with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "system/crt.h"

namespace {

// Checks the number-to-text routines against exact expected strings, and for the float form also
// that atof recovers the value to within its seven digits.
TEST(Crt, IntegerToTextInEveryBase) {
    struct Case {
        LONG value;
        int radix;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, "0"},
        {2, 10, "2"},
        {-1, 10, "-1"},
        {-2147483633, 10, "-2147483633"},  // system colour 0x8000000F as the store writes it
        {static_cast<LONG>(0x80000000u), 10, "-2147483648"},
        {2147483647, 10, "2147483647"},
        {255, 16, "ff"},
        {-1, 16, "ffffffff"},  // only base 10 has a sign
        {5, 2, "101"},
        {-1, 2, "11111111111111111111111111111111"},
        {35, 36, "z"},
        {8, 8, "10"},
        {7, 1, ""},
        {7, 37, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " base " + std::to_string(c.radix));
        // Base 2 gives the longest text: 32 digits and the terminator.
        char text[40];
        EXPECT_STREQ(crt::_ltoa(c.value, text, c.radix), c.text);
        EXPECT_STREQ(crt::_itoa(c.value, text, c.radix), c.text);
    }
}

TEST(Crt, GeneralFloatFormKeepsThePointAndReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // With 7 digits asked for, 1234567 still fits in plain form, while 12345678 needs an eighth
    // and turns to an exponent. The point stays even when no digit follows it.
    const Case cases[] = {
        {1.0, "1."},
        {8.0, "8."},
        {0.0, "0."},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1.5f, "1.5"},
        {static_cast<double>(0.1f), "0.1"},  // a float widened to double, 7 digits
        {123456789.0, "1.234568e+08"},
        {1234567.0, "1234567."},
        {12345678.0, "1.234568e+07"},
        {0.0001, "0.0001"},
        {1e-5, "1.e-05"},
        {1e20, "1.e+20"},
        {-1e-300, "-1.e-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[32];
        EXPECT_STREQ(crt::_gcvt(c.value, 7, text), c.text);
        // The tolerance is relative, to match the rounding to seven digits: 123456789 reads back
        // as 123456800, off by 11 where about 62 is allowed. For 0.0 it is zero, so that value
        // must come back exactly.
        EXPECT_NEAR(std::atof(text), c.value, std::abs(c.value) * 5e-7) << "the reader takes the form back";
    }
    char text[32];
    EXPECT_STREQ(crt::_gcvt(2.0 / 3.0, 3, text), "0.667");
}

}  // namespace
