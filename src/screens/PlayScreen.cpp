/*
 * Assembles the play screen and wires its parts to one board: the controls get a pointer to the
 * board, and the board gets them back as one bundle together with the game. The board is created
 * first because the others refer to it, and it receives the bundle only once they all exist. A
 * later relayout works on the same objects.
 */
#include "screens/PlayScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "ui/Bateria.h"
#include "ui/PanelLewy.h"
#include "ui/PanelPrawy.h"
#include "ui/PauseButton.h"
#include "ui/PlanszaWyniki.h"
#include "ui/StartButton.h"

PlayScreen::PlayScreen(Game& g) : game(g) {
    setScaleX(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    setScaleY(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    const float mx = static_cast<float>(Gizmaro::marginesNotchX), my = static_cast<float>(Gizmaro::marginesNotchY);

    planszaGry = addChild(std::make_unique<Plansza>(480, 800));
    Start_btn = addChild(std::make_unique<StartButton>("Play_btn"));
    Start_btn->plansza = planszaGry;
    Start_btn->setPosition(mx + 4, my + 4);
    Pause_btn = addChild(std::make_unique<PauseButton>());
    Pause_btn->plansza = planszaGry;
    // Pause shares its position with Start, so it begins hidden and only one of the two shows.
    Pause_btn->setVisible(false);
    Pause_btn->setPosition(mx + 4, my + 4);
    panelPrawy = addChild(std::make_unique<PanelPrawy>(133));
    panelPrawy->plansza = planszaGry;
    panelLewy = addChild(std::make_unique<PanelLewy>(133));
    panelLewy->ustawGame(game);
    panelLewy->plansza = planszaGry;
    bateria = addChild(std::make_unique<Bateria>());
    bateria->plansza = planszaGry;
    bateria->setPosition(90 + mx, 12 + my);
    bateria->odswiez();
    // Added last so that the results cover everything else; the pointer goes both ways, through
    // the constructor and the field below.
    planszaWyniki = addChild(std::make_unique<PlanszaWyniki>(planszaGry));
    planszaGry->planszaWyniki = planszaWyniki;

    Plansza::Ekran ekran;
    ekran.startBtn = Start_btn;
    ekran.pauseBtn = Pause_btn;
    ekran.panelPrawy = panelPrawy;
    ekran.panelLewy = panelLewy;
    ekran.bateria = bateria;
    ekran.game = &game;
    planszaGry->ustawEkran(ekran);
    planszaGry->ustawKomunikator(game.workerKomunikator());
}

PlayScreen::~PlayScreen() = default;

IOdbiorcaWorkera* PlayScreen::plansza() { return planszaGry; }

bool PlayScreen::ulozPonownie() {
    setScaleX(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    setScaleY(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    planszaGry->ulozPonownie();
    panelPrawy->ulozPonownie();
    panelLewy->ulozPonownie();
    planszaWyniki->ulozPonownie();
    return true;
}

// Start needs at least one whole life: 0.9 leaves it inactive, 1 makes it active.
void PlayScreen::odswiezZycia(double life) {
    if (Start_btn) Start_btn->aktywny = life >= 1;
    if (bateria) bateria->odswiez();
}
