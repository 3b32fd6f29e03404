#pragma once

#include <numbers>

// Angles in radians.
class Katy {
public:
    // The rest angle a turn from `obecny` should tween to so that it goes
    // the short way: `spoczynek`, or it plus or minus a full turn.
    static double krotszaDroga(double obecny, double spoczynek) {
        constexpr double pi = std::numbers::pi;
        if (obecny - spoczynek > pi) return spoczynek + 2 * pi;
        if (spoczynek - obecny > pi) return spoczynek - 2 * pi;
        return spoczynek;
    }
};
