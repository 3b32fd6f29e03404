#pragma once

#include "elementy/dynamiczne/Lina_Fizyka.h"

// The worker side of the sagging rope that ties a balloon or parachute to
// its partner: rope pieces joined by distance joints g to 1.1 g long (g the
// layout's gap); the inner joints break above 20000, the two end joints
// never. Reports every break of the space under its owner's id, cuts its
// partner's end when asked, and comes back whole after every reset.
class SznurekParabolaBalony_Fizyka : public Lina_Fizyka {
public:
    static constexpr double maxSilaZerwania = 20000.0;

    // Builds at once in `space`, from the two elements' start poses and
    // their hook points nrPktZaczepu1 and nrPktZaczepu2.
    SznurekParabolaBalony_Fizyka(SimulationWorker* simulationWorker, platform::physics::Space& space,
                                 Przeszkoda_Fizyka* obiekt1, Przeszkoda_Fizyka* obiekt2, unsigned nrPktZaczepu1 = 0,
                                 unsigned nrPktZaczepu2 = 0);

    // The partner's end joint leaves the space and JOINT_BROKEN (owner, last
    // link, partner) is sent; taking a joint out is no break, so this rope's
    // report is the only one. The joint comes back at the next reset.
    void odetnijKoniec();
    // Every link and joint leaves the space for good.
    void usun();

    unsigned nrZaczepu;
};
