#pragma once

#include "elementy/Przeszkoda_Fizyka.h"

namespace platform::physics {
class Space;
}

// The ball: a steel circle of radius 10.5 that the player kicks upwards.
class Pilka_Fizyka : public Przeszkoda_Fizyka {
public:
    Pilka_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                 double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1);

    // An upward impulse of 360 at the centre: no spin.
    void odbij();

    static constexpr double PROMIEN = 10.5;

private:
    cpVect wektorOdbicia{0, 0};
};
