#pragma once

#include "elementy/dynamiczne/Lina_Fizyka.h"

// The worker side of a chain (bear balloons, hook): a straight, taut row of
// links held by rigid joints, every one of them, both ends included,
// breaking above 40000. Reports every break of the space under its owner's
// id and comes back whole after every reset.
class Lancuch_Fizyka : public Lina_Fizyka {
public:
    static constexpr double maxSilaZerwania = 40000.0;

    Lancuch_Fizyka(SimulationWorker* simulationWorker, platform::physics::Space& space, Przeszkoda_Fizyka* obiekt1,
                   Przeszkoda_Fizyka* obiekt2, unsigned nrPktZaczepu1 = 0, unsigned nrPktZaczepu2 = 0);

    // Showing and hiding is the view's affair.
    void pokazUkryj() {}
};
