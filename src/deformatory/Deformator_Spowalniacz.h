#pragma once

#include <chipmunk/chipmunk.h>

namespace platform::physics {
class Body;
}
class Przeszkoda_Fizyka;
class Sila_Fizyka;

// Slow motion of one element inside a slowing field: it records where one
// free physics frame has carried the element, then leads it there in ten
// equal steps, one a STEP, overriding its pose. Velocities are left to the
// physics while it leads; leaving the field that stepped it last halves them.
class Deformator_Spowalniacz {
public:
    static constexpr int NIESPOWOLNIONY = 11;
    static constexpr int KROKI = 10;

    explicit Deformator_Spowalniacz(Przeszkoda_Fizyka& wlasciciel);

    // Back to not slowed; velocities untouched.
    void reset();
    // One STEP inside `pole`.
    void update(const Sila_Fizyka& pole);
    // One STEP outside `pole`.
    void wyjscieZeSpowalniacza(const Sila_Fizyka& pole);

    Przeszkoda_Fizyka* wlasciciel;
    platform::physics::Body* body;
    // The field that stepped it last; only compared, never used.
    const Sila_Fizyka* spowalniacz = nullptr;
    int krokSpowolnienia = NIESPOWOLNIONY;
    cpVect pozycjaStartowa = cpvzero;
    double katStartowy = 0.0;
    cpVect pozycjaDocelowa = cpvzero;
    double katDocelowy = 0.0;
    double nowyX = 0.0, nowyY = 0.0, nowyKat = 0.0;

private:
    void prowadz(int krok);
};
