/*
 * Builds the two-half menu background and its cover scale, the larger of the two window ratios:
 * 1122 x 500 gives max(1.2, 1.0) = 1.2, so the height overflows and the width is filled.
 */
#include "screens/TloMenu.h"

#include "Gizmaro.h"
#include "core/Tekstury.h"

#include <algorithm>

double TloMenu::skala() { return std::max(Gizmaro::szerOkna / 935.0, Gizmaro::wysOkna / 500.0); }

TloMenu::TloMenu() {
    setTouchable(false);
    const float s = static_cast<float>(skala());
    tloLewa = addChild(std::make_unique<platform::Image>(tekstura("tlo_glowne_lewa")));
    tloPrawa = addChild(std::make_unique<platform::Image>(tekstura("tlo_glowne_prawa")));
    for (platform::Image* polowa : {tloLewa, tloPrawa}) {
        polowa->setScale(s);
        polowa->setBlendMode(SDL_BLENDMODE_NONE);
    }
    tloPrawa->setX(tloLewa->width());
}
