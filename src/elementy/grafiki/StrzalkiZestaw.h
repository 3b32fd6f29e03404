#pragma once

#include "platform/display/Sprite.h"

#include <functional>

// The scroll-arrow hint of a board larger than the window.
class StrzalkiZestaw : public platform::Sprite {
public:
    StrzalkiZestaw();

    // Lit for a board larger than the window: vertical arrows at the bottom
    // for a board taller than the window, else horizontal ones at the right.
    void zapal(double szerPlanszy, double wysPlanszy);
    // Fades out in 1 s, then calls `poUkryciu`.
    void ukryj(std::function<void()> poUkryciu);
};
