#pragma once

#include "screens/PustyEkran.h"

class Game;

class WelcomeScreen : public PustyEkran {
public:
    explicit WelcomeScreen(Game& game);
};
