/*
 * Passes a fixed size, material values and the "noHit" tag to the shared link body, ignoring the
 * layer argument.
 */
#include "elementy/dynamiczne/Linka_zielona_Fizyka.h"

Linka_zielona_Fizyka::Linka_zielona_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala, int,
           int idObiektPowiazany)
    : Ogniwo_Fizyka(simulationWorker, id, posX, posY, kat, skala, idObiektPowiazany, 3, 8, {0, 0.8, 2, 6, 0}, "noHit") {}
