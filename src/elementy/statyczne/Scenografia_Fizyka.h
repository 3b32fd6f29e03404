#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/statyczne/Scenografia.h"

namespace platform::physics {
class Space;
}

// Physics twin of a static scenery kind: a static body of the kind's convex
// pieces, centred on the picture box and scaled by the record's scale; the
// hook point stays unscaled.
class Scenografia_Fizyka : public Przeszkoda_Fizyka {
public:
    Scenografia_Fizyka(const OpisScenografii& opis, platform::physics::Space& space, SimulationWorker* simulationWorker,
                       int id, double posX, double posY, double kat, double skala, int warstwa,
                       int idObiektPowiazany = -1);
};
