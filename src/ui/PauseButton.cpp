/*
 * Wires a press of the button to the board's stopGry; with no board set, a press does nothing.
 */
#include "ui/PauseButton.h"

#include "core/Plansza.h"
#include "core/Tekstury.h"

PauseButton::PauseButton() : platform::Button(tekstura("Pause_btn")) {
    addEventListener(platform::events::triggered, [this](platform::Event&) { stopGry(); });
}

void PauseButton::stopGry() {
    if (plansza) plansza->stopGry();
}
