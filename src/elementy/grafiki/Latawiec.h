#pragma once

#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "platform/display/MovieClip.h"

#include <random>

// The kite: wanders about its place, leaning into the wind, its ribbon
// swaying, its string drawn to a point of the ground below the board. It
// starts moving when the board first puts it on the stage.
class Latawiec : public PrzeciagalnyImage {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Latawiec";
    static constexpr float kPunktLinki[2] = {1, 28};  // where the string is tied, in the picture
    static constexpr float kDlugoscTeksturyLinki = 177;

    Latawiec(platform::TextureRef tekstura, std::string nazwa);

    void animujUkryj() override { zgasRuch(); }
    // The string from the tying point to the ground anchor.
    void rysujLinke();

    platform::MovieClip* wstazka = nullptr;
    platform::Image* linkaLatawca = nullptr;
    platform::Tween* tweenWstazki = nullptr;
    double kotwicaX = 0, kotwicaY = 480;
    double posX = 0, posY = 0;
    double celX = 0, celY = 0, katCelu = 0;
    double odlegloscCelu = 0;
    double czasRuchu = 0;  // of the current move
    double linkaX = 0, linkaY = 0, dlugoscLinki = 0, katLinki = 0;

private:
    void init();
    void animuj();
    void machajWstazka();
    double losuj(double od, double dla);

    std::minstd_rand los_;
    bool wystartowal_ = false;
};
