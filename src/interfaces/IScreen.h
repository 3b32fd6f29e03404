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
};
