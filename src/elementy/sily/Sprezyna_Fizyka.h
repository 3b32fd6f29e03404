#pragma once

#include "elementy/Sila_Fizyka.h"

#include <chipmunk/chipmunk.h>

// The spring: a thin V-shaped kinematic plate that throws whatever touches it
// at a fixed speed in the direction it faces (straight up at rotation 0).
class Sprezyna_Fizyka : public Sila_Fizyka {
public:
    static constexpr double SZYBKOSC_ODBICIA = 660.0;

    Sprezyna_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);

    // A dynamic body's velocity becomes the launch vector; its spin is kept.
    // Static and kinematic bodies are left as they are.
    void odbij(platform::physics::Body& inne) override;

    double moc = 37.0;
    cpVect wektorOdbicia = cpvzero;
};
