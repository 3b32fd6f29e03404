#include "platform/physics/Finite.h"

#include <cfloat>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace platform::physics {

namespace {

[[noreturn]] void refuse(double value, std::string_view what, const char* why) {
    std::ostringstream text;
    text << what << " " << why << ": " << value;
    throw std::invalid_argument(text.str());
}

}  // namespace

double finite(double value, std::string_view what) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        refuse(value, what, "is not a finite number");
    }
    return value;
}

cpVect finite(cpVect value, std::string_view what) {
    finite(value.x, std::string(what) + ".x");
    finite(value.y, std::string(what) + ".y");
    return value;
}

double finiteNotNegative(double value, std::string_view what) {
    if (finite(value, what) < 0.0) {
        refuse(value, what, "is negative");
    }
    return value;
}

}  // namespace platform::physics
