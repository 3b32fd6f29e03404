#pragma once

#include <cstdint>

// Real-to-integer conversions with defined results for every input.
class Konwersja {
public:
    // The fraction dropped toward zero, values outside the 32-bit range
    // wrapped modulo 2^32; NaN and the infinities give 0.
    static std::int32_t naInt32(double v);
    // |naInt32(v)| as a real, so the most negative integer gives 2^31.
    static double wartoscBezwzgledna(double v);
};
