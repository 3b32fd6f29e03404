#pragma once

#include "screens/EkranZKartami.h"
#include "ui/PrzyciskZNakladka.h"

#include <vector>

class Game;

// The set choice: one card per set of the level catalogue on a paged strip;
// the card of an open set shows its done/total count and leads to the board
// choice of that set.
class WyborSetuScreen : public EkranZKartami {
public:
    // Card layout for a window W wide and n sets.
    struct Uklad {
        int k = 0;         // cards per page
        double w = 225;    // card width
        double m = 60;     // left margin
        double g = 8;      // gap
        double x(int i, double W) const { return (i / k) * W + m + (i % k) * (w + g); }
    };
    static Uklad obliczUklad(double W, int n);

    explicit WyborSetuScreen(Game& game);

    void utworzSety();
    void zmienSetNaPlanszowe(unsigned set);

    // Every card in set order, open or not.
    std::vector<PrzyciskZNakladka*> karty;
};
