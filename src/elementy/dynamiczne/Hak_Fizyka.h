#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Lancuch_Fizyka.h"

#include <memory>

namespace platform::physics {
class Space;
}

// Physics half of the hook: a small, heavy body on a chain under its
// partner, from which steel beams hang by its two lower points. A hook with
// no partner on the board has no chain.
class Hak_Fizyka : public Przeszkoda_Fizyka {
public:
    Hak_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX, double posY,
               double kat, double skala, int warstwa, int idObiektPowiazany = -1);

    // The partner keeps the one point the chain hangs from; then the chain
    // from the hook's top to it.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override;
    void resetElementowPowiazanych(platform::physics::Space* space) override;

    std::unique_ptr<Lancuch_Fizyka> lancuch;
};
