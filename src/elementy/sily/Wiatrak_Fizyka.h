#pragma once

#include "elementy/Sila_Fizyka.h"

#include <chipmunk/chipmunk.h>

// The fan: a kinematic housing that, once per STEP, pushes every moving
// element in its corridor (90 px wide, from 10 px behind its centre to 300 px
// in front) away from itself along its local -x, harder the closer it is.
class Wiatrak_Fizyka : public Sila_Fizyka {
public:
    static constexpr double ZASIEG = 300.0;
    static constexpr double ZA_WIATRAKIEM = 10.0;
    static constexpr double POLOWA_SZEROKOSCI = 45.0;

    Wiatrak_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);

    void update() override;

    cpVect pozWiatraka = cpvzero;
    double kierunekX = 0.0, kierunekY = 0.0;
    double kat = 0.0;
    cpVect pozObiektu = cpvzero;
    double lokalnyX = 0.0, lokalnyY = 0.0;
    double odleglosc = 0.0;
    double moc = 0.0;
    cpVect impulsWiatraka = cpvzero;
};
