/*
 * Wraps reals into signed 32 bits, so that 4294967295.0 becomes -1 and has the absolute value 1.
 */
#include "math/Konwersja.h"

#include <cmath>

std::int32_t Konwersja::naInt32(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    const double cut = std::trunc(v);
    const double wrapped = std::fmod(cut, 4294967296.0);  // exact for whole doubles
    // The signed 64-bit step is needed because converting a negative double straight to unsigned
    // is undefined.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
    return static_cast<std::int32_t>(bits);
}

double Konwersja::wartoscBezwzgledna(double v) {
    const std::int32_t i = naInt32(v);
    return std::fabs(static_cast<double>(i));
}
