/*
 * Supplies the heart's values to PrzeszkodaIkonka, whose boom() does the collecting.
 */
#pragma once

#include "elementy/grafiki/PrzeszkodaIkonka.h"

// The heart pick-up: 500 points.
class Serce : public PrzeszkodaIkonka {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Serce";
    // 0.5 plays the sound at half the effects volume.
    Serce() : PrzeszkodaIkonka(500, "serce_czerwone", "particle_serce", "heart_achievement", 0.5) {}
};
