#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

// The background of every menu screen: the halves "tlo_glowne_lewa" and
// "tlo_glowne_prawa" side by side from the top-left corner, scaled uniformly
// so that a design area of 935 x 500 covers the window; opaque, no touches.
class TloMenu : public platform::Sprite {
public:
    TloMenu();

    static double skala();  // max(W / 935, H / 500)

    platform::Image* tloLewa = nullptr;
    platform::Image* tloPrawa = nullptr;
};
