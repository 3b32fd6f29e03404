#pragma once

#include "platform/display/Button.h"
#include "platform/display/Handle.h"
#include "platform/display/Image.h"
#include "ui/Panel.h"

class Game;

// The left side panel of the play screen: closed at the window's left edge
// with only its toggle showing; open, it offers Boards and Settings, both of
// which leave the board. Opening it stops a running attempt.
class PanelLewy : public Panel {
public:
    static constexpr double X_ZAMKNIETY = 20;
    static constexpr double X_OTWARTY = 100;

    explicit PanelLewy(int szer = 100);

    void pokaz() override;
    void ukryj() override;
    void ulozPonownie() override;

    // The Game root (set by the play screen).
    void ustawGame(Game& game);

    platform::Image* grafika = nullptr;
    platform::Button* pokazUkryj = nullptr;
    platform::Button* planszeBtn = nullptr;
    platform::Button* ustawieniaBtn = nullptr;

private:
    void init();
    void ulozCzesci();
    void ustawPozycje();
    void poUkryciu();
    void onPokazPlansze();
    void onSettings();

    platform::Handle<Game> game_;
};
