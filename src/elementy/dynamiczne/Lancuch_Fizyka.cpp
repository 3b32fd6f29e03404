/*
 * Builds a chain's links and joints between two elements from their stored start poses and hook
 * points, then starts reporting breaks.
 */
#include "elementy/dynamiczne/Lancuch_Fizyka.h"

#include "elementy/dynamiczne/Oczko_lancucha_Fizyka.h"

#include <stdexcept>

Lancuch_Fizyka::Lancuch_Fizyka(SimulationWorker* simulationWorker, platform::physics::Space& space,
                               Przeszkoda_Fizyka* obiekt1, Przeszkoda_Fizyka* obiekt2, unsigned nrPktZaczepu1,
                               unsigned nrPktZaczepu2)
    : Lina_Fizyka(simulationWorker, obiekt1, obiekt2) {
    // The base class rejects only a missing owner; the partner is dereferenced just below.
    if (!obiekt2) throw std::invalid_argument("chain: no partner");
    const UkladLiny uklad = UkladLiny::lancuch(poza(*obiekt1), punktZaczepu(*obiekt1, nrPktZaczepu1), poza(*obiekt2),
                                               punktZaczepu(*obiekt2, nrPktZaczepu2), obiekt1->id);
    zbuduj<Oczko_lancucha_Fizyka>(uklad, space, maxSilaZerwania, maxSilaZerwania);
    // Also marks the rope as reporting, so resetElementow() subscribes again.
    sluchajZerwan(space);
}
