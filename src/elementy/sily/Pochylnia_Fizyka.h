#pragma once

#include "elementy/Sila_Fizyka.h"

// The ramp: two planks on a kinematic body that moves only when the player
// moves or turns it.
class Pochylnia_Fizyka : public Sila_Fizyka {
public:
    Pochylnia_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);
};
