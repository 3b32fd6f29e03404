#pragma once

#include "screens/PustyEkran.h"

class Game;

class WyborPlanszyScreen : public PustyEkran {
public:
    explicit WyborPlanszyScreen(Game& game);
};
