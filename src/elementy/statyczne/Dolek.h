#pragma once

#include "platform/display/Sprite.h"

#include <string>

// The goal marker: where the hole is and how large (the hole the player sees
// is one of the board's pictures).
class Dolek : public platform::Sprite {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.statyczne::Dolek";

    // The rotation is ignored.
    Dolek(double x, double y, double rotation, double skala);

    void skaluj(double s);

    std::string nazwa = "Dolek";
    std::string klasa = KLASA;
    double skala = 1.0;
};
