#pragma once

#include "elementy/grafiki/Strzalka.h"

#include <numbers>

// A hint arrow that bobs towards its own up (its rotation minus 90 degrees).
class Strzalka_1 : public Strzalka {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Strzalka_1";
    Strzalka_1(platform::TextureRef tekstura, std::string nazwa)
        : Strzalka(std::move(tekstura), std::move(nazwa), KLASA, -std::numbers::pi / 2) {}
};
