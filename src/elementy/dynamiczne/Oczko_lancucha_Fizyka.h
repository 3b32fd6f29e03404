#pragma once

#include "elementy/dynamiczne/Ogniwo_Fizyka.h"

// The chain link: 9 x 12, the default material.
class Oczko_lancucha_Fizyka : public Ogniwo_Fizyka {
public:
    Oczko_lancucha_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala,
           int warstwa = 0, int idObiektPowiazany = -1);
};
