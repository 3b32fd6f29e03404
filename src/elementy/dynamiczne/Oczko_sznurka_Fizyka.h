#pragma once

#include "elementy/dynamiczne/Ogniwo_Fizyka.h"

// The parabola rope's piece: 3 x 8, light cord.
class Oczko_sznurka_Fizyka : public Ogniwo_Fizyka {
public:
    Oczko_sznurka_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala,
           int warstwa = 0, int idObiektPowiazany = -1);
};
