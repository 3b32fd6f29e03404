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

// One kind of the family: the table entry bound to the constructor every
// kind has, so that the registry makes it in one line.
template <const OpisSkrzynki& Opis>
class RodzajSkrzynki_Fizyka final : public Skrzynka_Fizyka {
public:
    RodzajSkrzynki_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                          double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1)
        : Skrzynka_Fizyka(Opis, space, simulationWorker, id, posX, posY, kat, skala, warstwa, idObiektPowiazany) {}
};

using Box_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Box>;
using Box_maly_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Box_maly>;
using Box_maly_fragile_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Box_maly_fragile>;
using Box_stalowy_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Box_stalowy>;
using Box_stalowy_maly_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Box_stalowy_maly>;
using Paleta_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Paleta>;
using Tnt_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Tnt>;
using Bomb_Fizyka = RodzajSkrzynki_Fizyka<Skrzynki::Bomb>;
