#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Zaczepy_start.h"
#include "platform/physics/Joint.h"

#include <memory>

namespace platform::physics {
class Body;
class Space;
}

// Physics half of a start hinge: a flap pinned at its start position to the
// static world, free only to turn about that point, its turning damped a
// little every frame. The pin never breaks and moves into every new space.
class Zaczep_start_Fizyka : public Przeszkoda_Fizyka {
public:
    static constexpr double TLUMIENIE = 0.99;

    Zaczep_start_Fizyka(const OpisZaczepuStartowego& opis, platform::physics::Space& space,
                        SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala,
                        int warstwa, int idObiektPowiazany);

    // The pivot between `swiat` at `punktSwiata` (board pixels) and the
    // body at `punktCiala` (its own frame), into `space`.
    void przypnijDoSwiata(platform::physics::Space& space, platform::physics::Body& swiat, cpVect punktSwiata,
                          cpVect punktCiala);
    // The angular velocity times TLUMIENIE.
    void update() override;
    void resetElementowPowiazanych(platform::physics::Space* space) override;
    void usun() override;

    const OpisZaczepuStartowego& opis;
    std::unique_ptr<platform::physics::Joint> pivot;
};
