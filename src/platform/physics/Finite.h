#pragma once

#include <chipmunk/chipmunk.h>

#include <string_view>

namespace platform::physics {

// The engine aborts the process on a NaN or infinite position, angle or
// velocity, and the positions frames carry floats: every real number that
// enters the bridge passes here. Throws std::invalid_argument naming the
// value unless it is finite and within float range.
double finite(double value, std::string_view what);
cpVect finite(cpVect value, std::string_view what);
// The same, and not negative.
double finiteNotNegative(double value, std::string_view what);

}  // namespace platform::physics
