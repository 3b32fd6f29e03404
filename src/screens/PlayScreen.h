#pragma once

#include "interfaces/IScreen.h"
#include "interfaces/IWidokZyc.h"

class Bateria;
class Game;
class PanelLewy;
class PanelPrawy;
class PauseButton;
class Plansza;
class PlanszaWyniki;
class StartButton;

// The screen a board is played on: the board, the Start and Pause buttons,
// the side panels, the energy battery and, topmost, the results overlay.
class PlayScreen : public IScreen, public IWidokZyc {
public:
    explicit PlayScreen(Game& game);
    ~PlayScreen() override;

    IOdbiorcaWorkera* plansza() override;
    // In place: the board, its attempt and its forces stay.
    bool ulozPonownie() override;
    void odswiezZycia(double life) override;

    Game& game;
    Plansza* planszaGry = nullptr;
    StartButton* Start_btn = nullptr;
    PauseButton* Pause_btn = nullptr;
    PanelPrawy* panelPrawy = nullptr;
    PanelLewy* panelLewy = nullptr;
    Bateria* bateria = nullptr;
    PlanszaWyniki* planszaWyniki = nullptr;
};
