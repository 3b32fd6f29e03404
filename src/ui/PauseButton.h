#pragma once

#include "platform/display/Button.h"

class Plansza;

// The Pause button: stops the running attempt.
class PauseButton : public platform::Button {
public:
    PauseButton();

    void stopGry();

    Plansza* plansza = nullptr;
};
