#pragma once

#include <cmath>

namespace platform::physics {

// Surface and mass properties of a shape. Density is grams per square pixel:
// a shape weighs density x area / 1000 (kilograms).
//
// Combining rule, applied to every contact in pre-solve: each coefficient of
// a contact is the geometric mean of the two shapes' values, so two shapes of
// one material keep that material's value. Chipmunk has one friction
// coefficient per contact; the dynamic friction is used for it, the static
// friction is kept for callers but does not enter the solver.
struct Material {
    double elasticity = 0.4;
    double dynamicFriction = 0.6;
    double staticFriction = 0.8;
    double density = 0.5;
    double rollingFriction = 0.005;

    static double combine(double a, double b) { return std::sqrt(std::fabs(a * b)); }
};

inline constexpr double kMassPerDensityArea = 1.0 / 1000.0;

}  // namespace platform::physics
