#pragma once

#include "managers/ManagerObiektow.h"
#include "math/Losowanie.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

// A pooled lightning arrow of the magnet: its clip flies along the arrow's
// local +y over `odlegloscPrzelotu` in three phases, then the arrow leaves its
// container and goes back to its pool. The red and blue arrows differ only in
// their clip, flight time and the scale and alpha of their phases.
class StrzalkaMagnesu : public platform::Sprite {
public:
    struct Wyglad {
        const char* klip;
        double czasLotu;        // the shortest flight-time factor, s
        double rozrzutCzasu;    // plus up to this much at random
        float skalaFazy2, alfaFazy2;
        float alfaFazy3;
    };

    StrzalkaMagnesu(const Wyglad& wyglad, Losowanie& losuj);

    // One flight: draws czasLotu and starts phase 1.
    void animuj();
    unsigned fps() const { return szybkoscAnimacji; }

    platform::MovieClip* grafika = nullptr;
    unsigned szybkoscAnimacji = 30;
    double odlegloscPrzelotu = 100;
    double czasLotu = 0;
    ManagerObiektow<StrzalkaMagnesu>* manager = nullptr;

private:
    void animujFaza2();
    void animujFaza3();
    void onKoniecAnimacji();

    Wyglad wyglad_;
    Losowanie& losuj_;
};
