/*
 * Binds Belka_Fizyka to the Belki::stalowa_krotka() description and adds no behaviour of its own;
 * left out, the partner id is -1, which a reset treats as untied.
 */
#pragma once

#include "elementy/dynamiczne/Belka_Fizyka.h"

// The short steel beam.
class Belka_stalowa_krotka_Fizyka : public Belka_Fizyka {
public:
    Belka_stalowa_krotka_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id,
                                double posX, double posY, double kat, double skala, int warstwa,
                                int idObiektPowiazany = -1)
        : Belka_Fizyka(Belki::stalowa_krotka(), space, simulationWorker, id, posX, posY, kat, skala, warstwa,
                       idObiektPowiazany) {}
};
