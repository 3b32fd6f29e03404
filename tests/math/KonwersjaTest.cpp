/*
 * Checks that a double becomes a 32-bit integer by dropping the fraction and wrapping modulo 2^32,
 * and that the absolute value is taken from that integer.
 */
#include "math/Konwersja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Konwersja, RealToInt32CutsWrapsAndMapsNonFiniteToZero) {
    struct Case {
        double v;
        std::int32_t i;
        // A double, because the magnitude of -2^31 is 2147483648, one more than std::int32_t can
        // hold.
        double abs;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {12.7, 12, 12},
        {-3.9, -3, 3},
        {20.9, 20, 20},
        {-0.5, 0, 0},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, -2147483647 - 1, 2147483648.0},  // 2^31 wraps to the most negative
        {-2147483648.0, -2147483647 - 1, 2147483648.0},
        {4294967301.0, 5, 5},                            // 2^32 + 5
        {-4294967297.0, -1, 1},
        {1e20, 1661992960, 1661992960},
        {std::nan(""), 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Konwersja::naInt32(c.v), c.i);
        EXPECT_EQ(Konwersja::wartoscBezwzgledna(c.v), c.abs);
    }
}
