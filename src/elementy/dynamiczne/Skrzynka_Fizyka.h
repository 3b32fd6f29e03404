#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Skrzynki.h"

namespace platform::physics {
class Space;
}

// Physics twin of a box, the pallet or an explosive: one dynamic body of the
// kind's pieces, centred on the picture box, at its built size whatever the
// record's scale. Breaking kinds add up rated hits and leave the space at
// their strength; an explosive first flings every dynamic element in its
// reach and has its carrier cut its ropes.
class Skrzynka_Fizyka : public Przeszkoda_Fizyka {
public:
    Skrzynka_Fizyka(const OpisSkrzynki& opis, platform::physics::Space& space, SimulationWorker* simulationWorker,
                    int id, double posX, double posY, double kat, double skala, int warstwa,
                    int idObiektPowiazany = -1);

    // An explosive's blast, then zniszcz(); any other kind: the base's.
    void boom() override;
    // The end of an explosion: the carrier cuts its ropes, the body leaves
    // the space, DESTROYED goes out.
    void zniszcz();

    const OpisSkrzynki& opis;

private:
    void odrzuc(const Wybuch& wybuch);
};
