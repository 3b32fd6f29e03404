/*
 * Builds the flap's body from its description and pins the body's origin to the static world at
 * the start position. The pivot is owned here and outlives a change of space:
 * resetElementowPowiazanych() adds the same joint to the space it is given.
 */
#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"

#include "platform/physics/Space.h"
#include "workerSystem/ScenaFizyki.h"
#include "workerSystem/SimulationWorker.h"

#include <stdexcept>

Zaczep_start_Fizyka::Zaczep_start_Fizyka(const OpisZaczepuStartowego& opis, platform::physics::Space& space,
                                         SimulationWorker* simulationWorker, int id, double posX, double posY,
                                         double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), opis(opis) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    // Size and polygons must be set before they are centred, and centred before the body is made
    // from them.
    polygony = opis.polygony;
    typ = "przeszkoda-dynamiczna";
    nazwa = opis.rodzaj;
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
    if (!simulationWorker) throw std::invalid_argument("hinge: no worker to pin it to its world");
    przypnijDoSwiata(space, simulationWorker->scenaFizyki().kotwica(), cpv(posX, posY), cpvzero);
}

void Zaczep_start_Fizyka::przypnijDoSwiata(platform::physics::Space& space, platform::physics::Body& swiat,
                                           cpVect punktSwiata, cpVect punktCiala) {
    // punktSwiata is converted to the world body's frame; punktCiala is already in the flap's own
    // frame.
    pivot = platform::physics::Joint::pivot(swiat, body, swiat.worldToLocal(punktSwiata), punktCiala);
    space.add(*pivot);
}

// The loss compounds per call: after 60 calls about 55% of the speed is left.
void Zaczep_start_Fizyka::update() { body.setAngularVelocity(body.angularVelocity() * TLUMIENIE); }

void Zaczep_start_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    if (pivot && space) space->add(*pivot);
}

void Zaczep_start_Fizyka::usun() {
    Przeszkoda_Fizyka::usun();
    // Removed only while some space holds it, so a repeated call does nothing here.
    if (pivot && pivot->space()) pivot->space()->remove(*pivot);
}
