/*
 * Builds the physics half of a tied balloon from the blue description; that description is a
 * function-local static, so the reference handed to the base stays valid.
 */
#pragma once

#include "elementy/dynamiczne/Balon_powiazany_Fizyka.h"

// The blue tied balloon.
class Balon_niebieski_Fizyka : public Balon_powiazany_Fizyka {
public:
    Balon_niebieski_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                    double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1)
        : Balon_powiazany_Fizyka(Balony::niebieski(), space, simulationWorker, id, posX, posY, kat, skala, warstwa,
                                 idObiektPowiazany) {}
};
