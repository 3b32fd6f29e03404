#pragma once

#include "math/Konwersja.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The score of a won board and its stars, for the board and for the tools
// that weigh the boards' solutions.
class Punktacja {
public:
    // The points collected and destroyed, 1000 for every coin left over that
    // did not come from adverts, and 500; cut to an integer.
    static std::int32_t wynik(double punkty, double monety, double dodatkoweMonety) {
        const double premia = std::max(0.0, 1000.0 * (monety - dodatkoweMonety));
        return Konwersja::naInt32(punkty + premia + 500.0);
    }
    // One to three stars by the ratio of the score to the board's maximum:
    // up to 0.65 one, up to 0.85 two, above that three; a maximum of 0
    // gives three.
    static unsigned gwiazdki(double wynik, double wynikMax) {
        const double stosunek = wynikMax == 0 ? INFINITY : wynik / wynikMax;
        if (stosunek <= 0.65) return 1;
        if (stosunek <= 0.85) return 2;
        return 3;
    }
};
