#pragma once

#include "managers/DanePlansz.h"
#include "platform/display/Handle.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/PrzyciskZNakladka.h"

#include <vector>

class Game;

// One button of the board choice: the board's number within its set, its
// stars, a face for board 1 and for boards bringing a new force or element,
// and a padlock while the board is not available. Pooled and reused for any
// board, so updateButton always sets up the whole state.
class PlanszowyButton : public PrzyciskZNakladka {
public:
    static constexpr int kMaxGwiazdek = 3;

    PlanszowyButton();

    // `dane` may be null (a board the catalogue lacks): shown locked.
    void updateButton(const DanePlanszy* dane, unsigned nrSetu, unsigned nrPlanszy);

    platform::Handle<Game> game;
    platform::TextField* numerTxt = nullptr;
    const DanePlanszy* danePlanszy = nullptr;
    unsigned nrSetu = 0;
    unsigned nrPlanszy = 1;
    platform::Image* klodka = nullptr;
    std::vector<platform::Image*> gwiazdki;

private:
    void ustawGwiazdki(int ile);
    void ustawManual();
    void ustawNowaSila();
    void ustawNowyElement();
    void zablokujPrzycisk();
    void wczytajPlansze();
};
