/*
 * Range checks that hand the value back unchanged, so a check can sit inside the expression that
 * uses it, and a refused value throws before that use.
 */
#include "platform/physics/Finite.h"

#include <cfloat>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::physics {

namespace {

[[noreturn]] void refuse(double value, std::string_view what, const char* why) {
    std::ostringstream text;
    text << what << " " << why << ": " << value;
    throw std::invalid_argument(text.str());
}

}  // namespace

double finite(double value, std::string_view what) {
    // Both tests are needed: 1e39 is a finite double, but it lies beyond FLT_MAX, about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        refuse(value, what, "is not a finite number");
    }
    return value;
}

cpVect finite(cpVect value, std::string_view what) {
    // The component's name is made only for a refusal: no allocation on the way through.
    for (const auto& [v, axis] : {std::pair{value.x, ".x"}, std::pair{value.y, ".y"}}) {
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
            // This call always throws, as v has just failed the same test.
            finite(v, std::string(what) + axis);
        }
    }
    return value;
}

double finiteNotNegative(double value, std::string_view what) {
    if (finite(value, what) < 0.0) {
        refuse(value, what, "is negative");
    }
    return value;
}

}  // namespace platform::physics
