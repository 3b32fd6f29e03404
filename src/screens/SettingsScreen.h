#pragma once

#include "screens/PustyEkran.h"

class Game;

class SettingsScreen : public PustyEkran {
public:
    explicit SettingsScreen(Game& game);
};
