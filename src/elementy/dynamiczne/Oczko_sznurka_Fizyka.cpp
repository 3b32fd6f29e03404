/*
 * Passes a fixed size, its own material and the "noHit" type to Ogniwo_Fizyka; the layer argument
 * is ignored.
 */
#include "elementy/dynamiczne/Oczko_sznurka_Fizyka.h"

Oczko_sznurka_Fizyka::Oczko_sznurka_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala, int,
           int idObiektPowiazany)
    : Ogniwo_Fizyka(simulationWorker, id, posX, posY, kat, skala, idObiektPowiazany, 3, 8, {0, 0.3, 2, 5, 0}, "noHit") {}
