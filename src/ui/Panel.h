#pragma once

#include "platform/display/Sprite.h"

class IPlanszaPaneli;

// Base of the two side panels of the play screen: a width and three layers,
// bottom to top background (takes no touches), content and toggle button.
// Subclasses build their parts in their constructor (the screen metrics are
// known before the first screen exists).
class Panel : public platform::Sprite {
public:
    static constexpr double CZAS_PRZESUNIECIA = 0.3;

    explicit Panel(int szer = 100);

    virtual void pokaz() = 0;
    virtual void ukryj() = 0;
    // The window has new metrics: every part placed again, open or closed as before.
    virtual void ulozPonownie() = 0;

    // The board the panel acts on (set by the play screen; may stay null).
    IPlanszaPaneli* plansza = nullptr;

    int szer;
    bool ukryty = true;
    platform::Sprite* warstwaTla;
    platform::Sprite* warstwaZawartosci;
    platform::Sprite* warstwaPrzycisku;

protected:
    // Toggle: opens while closed, closes while open.
    void onKlik();
};
