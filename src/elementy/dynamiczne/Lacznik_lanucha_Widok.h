#pragma once

#include "elementy/dynamiczne/Lacznik_Widok.h"

// A piece of chain between two eyes, or between an end eye and the element
// it ties: 10 pixels long at scale 1.
class Lacznik_lanucha_Widok : public Lacznik_Widok {
public:
    static constexpr const char* TEKSTURA = "lacznik_lancucha";
    static constexpr double DZIELNIK = 10.0;

    Lacznik_lanucha_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1, Wek2 anchor2);
};
