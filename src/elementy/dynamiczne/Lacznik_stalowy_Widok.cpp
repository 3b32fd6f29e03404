/*
 * Sets up the shared connector with the cable picture, a 25 pixel unit and pi / 2 at full double
 * precision.
 */
#include "elementy/dynamiczne/Lacznik_stalowy_Widok.h"

#include <numbers>

Lacznik_stalowy_Widok::Lacznik_stalowy_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1,
                                             Wek2 anchor2)
    : Lacznik_Widok(cialo1, cialo2, anchor1, anchor2, TEKSTURA, DZIELNIK, std::numbers::pi / 2) {}
