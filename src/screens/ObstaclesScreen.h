#pragma once

#include "screens/PustyEkran.h"

class Game;

class ObstaclesScreen : public PustyEkran {
public:
    explicit ObstaclesScreen(Game& game);
};
