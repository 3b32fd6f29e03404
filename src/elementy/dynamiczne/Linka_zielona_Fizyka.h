#pragma once

#include "elementy/dynamiczne/Ogniwo_Fizyka.h"

// The dangling rope's piece: 3 x 8, a grippy cord.
class Linka_zielona_Fizyka : public Ogniwo_Fizyka {
public:
    Linka_zielona_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala,
           int warstwa = 0, int idObiektPowiazany = -1);
};
