#pragma once

#include "elementy/Przeszkoda_Fizyka.h"

namespace platform::physics {
class Space;
}

// A chimney's smoke: a kinematic cloud that rises and grows every frame and
// starts again at the chimney's mouth once it is 1000 pixels up. It enters
// the space itself and never carries the scene's contact type: it pushes
// what it meets and is never rated.
class ChmuraKomin_Fizyka : public Przeszkoda_Fizyka {
public:
    ChmuraKomin_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                       double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1);

    // Up by 6 x its scale, growing by a tenth a frame up to full size.
    void update() override;
    // Back to the spawn point at scale 0.2.
    void reset(platform::physics::Space& space) override;

    static constexpr double WYSOKOSC_POWROTU = 1000.0;
    static constexpr double SKALA_PO_RESECIE = 0.2;
};
