#pragma once

#include "platform/display/Sprite.h"

class Game;

// The left panel of the play screen, in its least form: a closed panel at
// the left edge.
class PanelLewy : public platform::Sprite {
public:
    explicit PanelLewy(int szer);

    // Slides the panel closed.
    void ukryj();

    Game* game = nullptr;

private:
    int szer_;
};
