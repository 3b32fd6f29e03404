/*
 * Passes the left description to Zaczep_start_Fizyka and adds no behaviour.
 */
#pragma once

#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"

// The left start hinge.
class Zaczep_start_L_Fizyka : public Zaczep_start_Fizyka {
public:
    // The base keeps a reference to the description; lewy() returns a static object, so it stays
    // valid.
    Zaczep_start_L_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                          double posY, double kat, double skala, int warstwa, int idObiektPowiazany = -1)
        : Zaczep_start_Fizyka(Zaczepy_start::lewy(), space, simulationWorker, id, posX, posY, kat, skala, warstwa,
                              idObiektPowiazany) {}
};
