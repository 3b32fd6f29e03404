/*
 * Passes the right description to Zaczep_start_Fizyka and adds no behaviour.
 */
#pragma once

#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"

// The right start hinge.
class Zaczep_start_P_Fizyka : public Zaczep_start_Fizyka {
public:
    // The base keeps a reference to the description; prawy() returns a static object, so it stays
    // valid.
    Zaczep_start_P_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                          double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1)
        : Zaczep_start_Fizyka(Zaczepy_start::prawy(), space, simulationWorker, id, posX, posY, kat, skala, warstwa,
                              idObiektPowiazany) {}
};
