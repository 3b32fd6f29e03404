#pragma once

#include "elementy/dynamiczne/Lina_Widok.h"

// The chain of a bear balloon or the hook on the board: one eye per link of
// the worker's chain and one connector per joint, on the board's rope layer
// in the order eye, connector to it, next eye, ...; the live connectors start
// with the owner's and end with the partner's.
class Lancuch_Widok : public Lina_Widok {
public:
    Lancuch_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2,
                  unsigned nrPktZaczepu1 = 0, unsigned nrPktZaczepu2 = 0);
};
