#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string>

// A pick-up of the board: its picture centred on its position, the points it
// gives and its collection effect.
class PrzeszkodaIkonka : public platform::Sprite {
public:
    PrzeszkodaIkonka(std::uint32_t ilePkt, const std::string& nazwaTekstury);

    // The collection effect: the picture goes at once, the pick-up 3 s later.
    virtual void boom();

    std::uint32_t ilePkt;
    double szerokosc = 0.0;  // half the picture's width
    double wysokosc = 0.0;   // half the picture's height

protected:
    platform::Image* grafika = nullptr;
};
