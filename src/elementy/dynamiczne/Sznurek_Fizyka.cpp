/*
 * Builds the fifteen-piece rope in the space from a UkladLiny::linka layout, with no partner and
 * no break listener.
 */
#include "elementy/dynamiczne/Sznurek_Fizyka.h"

#include "elementy/dynamiczne/Linka_zielona_Fizyka.h"

#include <cmath>

Sznurek_Fizyka::Sznurek_Fizyka(SimulationWorker* simulationWorker, platform::physics::Space& space,
                               Przeszkoda_Fizyka* obiekt1, Przeszkoda_Fizyka*)
    : Lina_Fizyka(simulationWorker, obiekt1, nullptr) {
    const UkladLiny uklad = UkladLiny::linka(poza(*obiekt1), punktZaczepu(*obiekt1, 0), obiekt1->id);
    // Both limits, inner and end, are INFINITY.
    zbuduj<Linka_zielona_Fizyka>(uklad, space, INFINITY, INFINITY);
}
