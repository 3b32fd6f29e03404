#pragma once

#include "elementy/Przeszkoda_Fizyka.h"

namespace platform::physics {
class Space;
}

// The bobbing cloud: a kinematic cloud that floats 30 pixels up and down
// about its start, one frame at a time, whatever pushes it.
class Chmura_2_Fizyka : public Przeszkoda_Fizyka {
public:
    Chmura_2_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                    double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1);

    // i += 0.03; y := posY + 30 sin i (set, with no velocity).
    void update() override;
    // Phase 0, then the start pose.
    void reset(platform::physics::Space& space) override;

    double i = 0.0;
};
