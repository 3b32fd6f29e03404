#pragma once

// A plain 2D point. Hot routines hand out one shared scratch Wek2 that they
// overwrite on every call: copy it before calling again.
struct Wek2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Wek2() = default;
    constexpr explicit Wek2(double x_, double y_ = 0.0) : x(x_), y(y_) {}
};
