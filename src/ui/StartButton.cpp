#include "ui/StartButton.h"

#include "core/Plansza.h"
#include "core/Tekstury.h"

StartButton::StartButton(const std::string& nazwa) : platform::Button(tekstura(nazwa)) {
    addEventListener(platform::events::triggered, [this](platform::Event&) { startGry(); });
}

void StartButton::startGry() {
    if (aktywny && plansza) plansza->startGry();
}

void StartButton::ustawPlay() { ustawTeksture("Play_btn"); }

void StartButton::ustawReplay() { ustawTeksture("Replay_btn"); }

void StartButton::ustawTeksture(const std::string& nazwa) {
    // Up, over and down alike: pressed, the face stays as it is.
    setUpTexture(tekstura(nazwa));
    setDownTexture(tekstura(nazwa));
}
