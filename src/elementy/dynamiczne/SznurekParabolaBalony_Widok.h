#pragma once

#include "elementy/dynamiczne/Lina_Widok.h"

#include <string>

// The sagging rope of a tied balloon or parachute on the board: one eye per
// link of the worker's rope and one connector per joint, all on the board's
// rope layer, the connectors above the eyes.
class SznurekParabolaBalony_Widok : public Lina_Widok {
public:
    // Laid out from the two elements' start poses and their hook points
    // nrPktZaczepu1 and nrPktZaczepu2, in `kolor`.
    SznurekParabolaBalony_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2,
                                unsigned nrPktZaczepu1 = 0, unsigned nrPktZaczepu2 = 0,
                                const std::string& kolor = "zolty");

    unsigned nrZaczepu;
    std::string kolorOczka;
};
