#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/ChmuraKomin_Fizyka.h"

#include <memory>

namespace platform::physics {
class Space;
}

// The chimney: a kinematic column that never moves and never takes hits. It
// makes its own smoke in the space it is built in; the smoke is not one of
// the scene's elements and comes back only through the chimney's reset.
class Komin_Fizyka : public Przeszkoda_Fizyka {
public:
    // Throws std::out_of_range when the smoke's id would not fit (Komin::idDymu).
    Komin_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX, double posY,
                 double kat, double skala, int warstwa, int idObiektPowiazany = -1);

    // Its own pose back, then its smoke's reset.
    void reset(platform::physics::Space& space) override;

    platform::physics::Space* space;
    std::unique_ptr<ChmuraKomin_Fizyka> chmura;
};
