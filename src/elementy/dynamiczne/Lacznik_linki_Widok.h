#pragma once

#include "elementy/dynamiczne/Lacznik_Widok.h"

#include <string>

// A piece of a parabola or dangling rope between two eyes, or between an end
// eye and the element it ties: 8 pixels long at scale 1, in the rope's
// colour ("brazowy", "zolty", anything else blue).
class Lacznik_linki_Widok : public Lacznik_Widok {
public:
    static constexpr double DZIELNIK = 8.0;

    Lacznik_linki_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1, Wek2 anchor2,
                        const std::string& kolor = "zolty");

    // The rest rotation and vertical scale under their rope names.
    double& rot = posRot;
    double& skala = skalaStartowa;
};
