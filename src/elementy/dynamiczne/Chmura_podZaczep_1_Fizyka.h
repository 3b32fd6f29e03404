#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "platform/physics/Joint.h"

#include <memory>

namespace platform::physics {
class Space;
}

// Physics half of the hung cloud: a bouncy cloud held by two rigid distance
// joints from its partner's hook point 0, free only to swing about it. A
// cloud with no partner on the board hangs from nothing.
class Chmura_podZaczep_1_Fizyka : public Przeszkoda_Fizyka {
public:
    Chmura_podZaczep_1_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id,
                              double posX, double posY, double kat, double skala, int warstwa,
                              int idObiektPowiazany = -1);

    // The two joints at their start lengths; throws std::out_of_range when
    // the partner has no hook point 0.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override;
    // The body at its start pose, at rest, in `space` once; the joints there
    // too.
    void resetElementowPowiazanych(platform::physics::Space* space) override;

    std::unique_ptr<platform::physics::Joint> joint;
    std::unique_ptr<platform::physics::Joint> joint2;
};
