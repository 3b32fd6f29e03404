#pragma once

#include "platform/display/Sprite.h"

#include <functional>

// The scroll-arrow hint of a board larger than the window.
class StrzalkiZestaw : public platform::Sprite {
public:
    StrzalkiZestaw();

    // Horizontal arrows for a wide board, vertical ones for a tall board.
    void zapal(double szerPlanszy, double wysPlanszy);
    // Fades out in 1 s, then calls `poUkryciu`.
    void ukryj(std::function<void()> poUkryciu);
};
