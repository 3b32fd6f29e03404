#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Belki.h"
#include "platform/physics/Joint.h"

#include <memory>

namespace platform::physics {
class Space;
}

// Physics half of a steel beam: a steel body held under its partner by two
// rigid distance joints that never break. A beam with no partner on the
// board hangs from nothing.
class Belka_Fizyka : public Przeszkoda_Fizyka {
public:
    Belka_Fizyka(const OpisBelki& opis, platform::physics::Space& space, SimulationWorker* simulationWorker, int id,
                 double posX, double posY, double kat, double skala, int warstwa, int idObiektPowiazany);

    // The two joints, at the start distances of the bodies' current poses;
    // throws std::out_of_range when the partner lacks a hook point they need.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override;
    // Both joints into the new space, anchors and lengths kept.
    void resetElementowPowiazanych(platform::physics::Space* space) override;

    const OpisBelki& opis;
    std::unique_ptr<platform::physics::Joint> joint;
    std::unique_ptr<platform::physics::Joint> joint2;
};
