#pragma once

#include "managers/ManagerObiektow.h"
#include "math/Losowanie.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

// A pooled wind arrow of the fan: flies along -x (the blowing direction at
// rotation 0) from x 20 over `odlegloscPrzelotu`, fading in and out, then goes
// back to its pool. Its length and time factor are drawn once, when it is made.
class StrzalkaWiatraka : public platform::Sprite {
public:
    static constexpr const char* TEKSTURA = "strzalka_wiatraka";

    explicit StrzalkaWiatraka(Losowanie& losuj);

    // One flight from x 20.
    void animuj();

    platform::Image* grafika = nullptr;
    double losowyWspolczynnik;
    double odlegloscPrzelotu;
    double czasLotu;
    ManagerObiektow<StrzalkaWiatraka>* manager = nullptr;

private:
    void animujFaza2();
    void animujFaza3();
    void onKoniecAnimacji();
};
