#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string>

// A pick-up of the board: its picture centred on its position, the points it
// gives and its collection effect.
class PrzeszkodaIkonka : public platform::Sprite {
public:
    // `efekt`: the burst's particle configuration, `dzwiek` its sound, played
    // at `glosnosc` times the effects volume.
    PrzeszkodaIkonka(std::uint32_t ilePkt, const std::string& nazwaTekstury, std::string efekt, std::string dzwiek,
                     double glosnosc);

    // The collection effect: a burst and a sound; the picture goes at once,
    // the pick-up 3 s later.
    virtual void boom();

    std::uint32_t ilePkt;
    double szerokosc = 0.0;  // half the picture's width
    double wysokosc = 0.0;   // half the picture's height

protected:
    platform::Image* grafika = nullptr;

private:
    std::string efekt_, dzwiek_;
    double glosnosc_;
};
