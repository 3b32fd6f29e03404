#pragma once

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

class IPlanszaPaneli;

// The energy gauge of the play screen: a battery whose fill, seen through a
// fixed window, shows the energy and the energy of batteries picked up in the
// current attempt (0 to 80), and a plus button that offers a rewarded advert
// refilling the energy. The energy itself is ManagerZyc's.
class Bateria : public platform::Sprite {
public:
    static constexpr double MAKS_POZIOM = 80;

    Bateria();

    // The fill from ManagerZyc: life + zebraneZycia, at most 80.
    void odswiez();
    // The fill for a level from 0 to 80.
    void ustawPoziom(double poziom);
    // Plus button and video icon always together.
    void zapalPlusBtn();
    void ukryjPlusBtn();

    // The board whose numbers go with an advert request (may stay null).
    IPlanszaPaneli* plansza = nullptr;

    platform::Image* pustaImg = nullptr;
    platform::Image* pelnaImg = nullptr;
    platform::Image* czopImg = nullptr;
    platform::Image* ikonaWideo = nullptr;
    platform::Button* plusBtn = nullptr;
    platform::Quad* maska = nullptr;
    double margines = 3;
    double marginesMaski = 3;
    // The mask's x in the fill picture's own coordinates.
    double maskaX = 0;

private:
    void onPlus();
};
