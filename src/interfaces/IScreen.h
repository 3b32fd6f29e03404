#pragma once

#include "platform/display/Sprite.h"

class IOdbiorcaWorkera;

// Every screen of the game. destroy() (of the display object) releases the
// screen; subclasses free their own things in onDestroy(). Mementos are
// recorded inner states, oldest first; a screen without inner navigation
// records none.
class IScreen : public platform::Sprite {
public:
    // Per-frame work.
    virtual void update() {}
    virtual double mementosLength() const { return 0; }
    // Puts back the second-to-last memento and drops the last.
    virtual void odczytajZMemento() {}
    virtual double ileMemento() const { return mementosLength(); }
    // The board that worker reports go to while this screen is shown.
    virtual IOdbiorcaWorkera* plansza() { return nullptr; }

    // After a resize: lays the screen out again for the new window metrics,
    // keeping its state. False (the default) when the screen cannot: the game
    // then builds a fresh one of the same id and hands it this one.
    virtual bool ulozPonownie() { return false; }
    // Takes over what the player sees of `stary`, a screen of the same kind
    // built for other window metrics (its page, its open questions).
    virtual void przejmijStan(IScreen& /*stary*/) {}
};
