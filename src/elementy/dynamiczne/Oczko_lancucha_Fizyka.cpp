/*
 * Hands its arguments and a fixed size to Ogniwo_Fizyka, which builds the body; the layer argument
 * is ignored.
 */
#include "elementy/dynamiczne/Oczko_lancucha_Fizyka.h"

Oczko_lancucha_Fizyka::Oczko_lancucha_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala, int,
           int idObiektPowiazany)
    : Ogniwo_Fizyka(simulationWorker, id, posX, posY, kat, skala, idObiektPowiazany, 9, 12, {}, "dynamiczna") {}
