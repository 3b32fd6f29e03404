#pragma once

#include <cmath>

namespace platform::physics {

// Surface and mass properties of a shape. Density is grams per square pixel:
// a shape weighs density x area / 1000 (kilograms).
//
// Combining rule for every contact (the engine solves one friction
// coefficient per contact; the shapes hold the roots so that the engine's
// product is the mean, and the pre-solve only switches sliding contacts):
// - restitution: the geometric mean of the two elasticities;
// - friction: the geometric mean of the two static frictions while the
//   surfaces do not slide at the contact (relative tangential speed at most
//   kSlidingSpeed), else the geometric mean of the two dynamic frictions.
//   A body at rest or rolling without slipping holds by static friction; one
//   that slides is slowed by dynamic friction.
// - rolling friction belongs to the rolling circle alone: a dynamic circle
//   of rolling friction r pressed by a normal impulse N loses r x N x radius
//   of angular impulse per sub-step whatever it rolls on.
struct Material {
    double elasticity = 0.4;
    double dynamicFriction = 0.6;
    double staticFriction = 0.8;
    double density = 0.5;
    double rollingFriction = 0.005;
};

inline constexpr double kMassPerDensityArea = 1.0 / 1000.0;
// Relative tangential speed (px/s) above which a contact slides.
inline constexpr double kSlidingSpeed = 2.0;

}  // namespace platform::physics
