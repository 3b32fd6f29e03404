#pragma once

#include <cmath>
#include <numbers>

// Angles in radians, and the one conversion from and to degrees.
class Katy {
public:
    // Degrees / 180 x pi.
    static constexpr double naRadiany(double stopnie) { return stopnie / 180.0 * std::numbers::pi; }
    // Radians / pi x 180.
    static constexpr double naStopnie(double radiany) { return radiany / std::numbers::pi * 180.0; }

    // The same turn within [-pi, pi]; 0 for a value that is not finite.
    static double normalizuj(double radiany) {
        if (!std::isfinite(radiany)) return 0.0;
        return std::remainder(radiany, 2 * std::numbers::pi);
    }

    // The rest angle a turn from `obecny` should tween to so that it goes
    // the short way: `spoczynek`, or it plus or minus a full turn.
    static double krotszaDroga(double obecny, double spoczynek) {
        constexpr double pi = std::numbers::pi;
        if (obecny - spoczynek > pi) return spoczynek + 2 * pi;
        if (spoczynek - obecny > pi) return spoczynek - 2 * pi;
        return spoczynek;
    }
};
