#pragma once

#include "screens/EkranZKartami.h"
#include "screens/ObstacleSprite.h"

#include <array>
#include <vector>

class Game;

// The obstacle gallery: ten cards on a paged strip, each locked until its
// board of set 0 is available.
class ObstaclesScreen : public EkranZKartami {
public:
    struct Karta {
        const char* nazwa;
        unsigned level;  // board of set 0, from 1, that unlocks the card
    };
    static constexpr int ileObstacles = 10;
    static const std::array<Karta, ileObstacles> karty;

    // Card layout for the inner width D between the arrow margins.
    struct Uklad {
        int k = 0;       // cards per page
        double w = 225;  // card width
        double gap = 0;
    };
    static Uklad obliczUklad(double D);

    explicit ObstaclesScreen(Game& game);

    void utworzSety();

    std::vector<ObstacleSprite*> obstacles;
};
