#pragma once

#include "platform/display/Button.h"

class Game;

// The on-screen back button: "Back_btn", scaled by 1 / skalaEkranu, hidden
// until shown; pressing it takes the game one step back.
class BackButton : public platform::Button {
public:
    explicit BackButton(Game& game);
    void wlacz() { setVisible(true); }
    void wylacz() { setVisible(false); }
};
