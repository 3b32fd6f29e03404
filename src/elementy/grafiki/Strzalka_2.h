#pragma once

#include "elementy/grafiki/Strzalka.h"

// A hint arrow that bobs towards its own right (along its rotation).
class Strzalka_2 : public Strzalka {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Strzalka_2";
    Strzalka_2(platform::TextureRef tekstura, std::string nazwa)
        : Strzalka(std::move(tekstura), std::move(nazwa), KLASA, 0) {}
};
