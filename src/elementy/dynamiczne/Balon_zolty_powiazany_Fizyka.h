/*
 * Builds the physics half of a tied balloon from the yellow description, with -1 as the partner id
 * when the caller gives none.
 */
#pragma once

#include "elementy/dynamiczne/Balon_powiazany_Fizyka.h"

// The yellow tied balloon.
class Balon_zolty_powiazany_Fizyka : public Balon_powiazany_Fizyka {
public:
    Balon_zolty_powiazany_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                    double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1)
        : Balon_powiazany_Fizyka(Balony::zolty_powiazany(), space, simulationWorker, id, posX, posY, kat, skala, warstwa,
                                 idObiektPowiazany) {}
};
