#pragma once

#include "screens/PustyEkran.h"

class Game;

class WyborSetuScreen : public PustyEkran {
public:
    explicit WyborSetuScreen(Game& game);
};
