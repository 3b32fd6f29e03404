#pragma once

#include "platform/display/Button.h"

#include <string>

class Plansza;

// The Start button: starts an attempt while active. Inactive it looks the
// same and still takes presses, which then do nothing.
class StartButton : public platform::Button {
public:
    explicit StartButton(const std::string& tekstura = "Play_btn");

    void startGry();
    void ustawPlay();
    void ustawReplay();

    bool aktywny = true;
    Plansza* plansza = nullptr;

private:
    void ustawTeksture(const std::string& nazwa);
};
