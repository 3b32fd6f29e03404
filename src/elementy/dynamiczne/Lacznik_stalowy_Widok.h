#pragma once

#include "elementy/dynamiczne/Lacznik_Widok.h"

// The steel cable that ties a steel beam to its partner: 25 pixels long at
// scale 1, turned by a full quarter turn. The beam that owns it lays it,
// keeps its rest position and rotation, and sets its pivot.
class Lacznik_stalowy_Widok : public Lacznik_Widok {
public:
    static constexpr const char* TEKSTURA = "lina";
    static constexpr double DZIELNIK = 25.0;

    Lacznik_stalowy_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1, Wek2 anchor2);

    // The rest vertical scale, never filled for a cable.
    double& skala = skalaStartowa;
};
