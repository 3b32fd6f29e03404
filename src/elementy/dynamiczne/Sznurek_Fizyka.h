#pragma once

#include "elementy/dynamiczne/Lina_Fizyka.h"

// The worker side of the free balloon's short rope: fifteen pieces hanging
// from the owner's hook point 0, held by rigid joints that never break. It
// reports nothing and comes back whole after every reset.
class Sznurek_Fizyka : public Lina_Fizyka {
public:
    // `obiekt2` is not read: the rope has no far end.
    Sznurek_Fizyka(SimulationWorker* simulationWorker, platform::physics::Space& space, Przeszkoda_Fizyka* obiekt1,
                   Przeszkoda_Fizyka* obiekt2 = nullptr);
};
