#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

// The energy battery of the play screen: the fill shows the energy plus what
// the batteries picked up in the running attempt will add, 2 px per unit.
class Bateria : public platform::Sprite {
public:
    static constexpr double kMaks = 80.0;

    Bateria();

    void odswiez();
    // Units drawn by the last odswiez.
    double wypelnienie() const { return wypelnienie_; }

private:
    platform::Quad* pasek_ = nullptr;
    double wypelnienie_ = 0.0;
};
