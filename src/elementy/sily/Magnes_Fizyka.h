#pragma once

#include "elementy/Sila_Fizyka.h"

#include <chipmunk/chipmunk.h>

// The magnet: no body of its own. Once per STEP it pulls every steel element
// within its reach towards its centre, except in a narrow lane along its axis
// (local +y), where it damps the element and shoots it out along the axis.
class Magnes_Fizyka : public Sila_Fizyka {
public:
    static constexpr double TLUMIENIE_PASA = 0.65;
    static constexpr double TLUMIENIE_PRZYCIAGANIA = 0.96;
    static constexpr double IMPULS_PASA = 500.0;
    static constexpr double SILA_PRZYCIAGANIA = 1.5;

    Magnes_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);

    void update() override;

    int r = 120;
    double osX = 0.0, osY = 0.0;
    double kierunekX = 0.0, kierunekY = 0.0;
    double pozX = 0.0, pozY = 0.0;
    double dx = 0.0, dy = 0.0;
    double lokalnyX = 0.0, lokalnyY = 0.0;
    double odleglosc = 0.0;
    cpVect impulsMagnesu = cpvzero;
    cpVect punktImpulsu = cpvzero;
};
