#pragma once

#include "interfaces/IScreen.h"
#include "platform/display/Button.h"
#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"
#include "screens/TloMenu.h"

#include <vector>

class Game;
class PlanszowyButton;

// The board choice: the level buttons of the chosen set (Game::_set) in a
// grid fitted to the window, one page at a time (Game::nrStrony, kept for the
// whole run), with a previous and a next arrow. The buttons come from the
// pool ManagerButtonow and go back to it when the screen ends.
class WyborPlanszyScreen : public IScreen {
public:
    // Grid metrics for a window W x H, notch side margin N and arrow margin A.
    struct Siatka {
        int ileKolumn = 0;
        int ileWierszy = 0;
        double marginesPomiedzySzer = 0;
        double marginesPomiedzyWys = 0;
        int ileNaStronie() const { return ileKolumn * ileWierszy; }
    };
    static Siatka obliczSiatke(double W, double H, double N, double A);

    static constexpr unsigned marginesGora = 44;
    static constexpr unsigned marginesDol = 30;
    static constexpr unsigned szerButtona = 105;
    static constexpr unsigned wysButtona = 105;
    static constexpr double minMarginesPomiedzySzer = 18;

    explicit WyborPlanszyScreen(Game& game);

    void utworzPlanszoweButtony(int set);
    void ustawButtony();
    void zmienButtonyLewa();
    void zmienButtonyPrawa();
    void onLewaTrigger();
    void onPrawaTrigger();
    void zapalUkryjStrzalki();
    // How many buttons page `strona` (from 1) holds.
    int ileNaStronie(int strona) const;
    int ileStron() const;
    // The page that holds the first board the old screen showed.
    void przejmijStan(IScreen& stary) override;

    platform::Handle<Game> game;
    TloMenu* tlo = nullptr;
    platform::Sprite* kontenerButtonow = nullptr;
    platform::Sprite* kontenerStrzalek = nullptr;
    platform::Button* lewaStrzalka = nullptr;
    platform::Button* prawaStrzalka = nullptr;
    unsigned ilePlanszWSecie = 0;
    unsigned marginesStrzalki = 0;
    Siatka siatka;
    int wybranySet = 0;
    std::vector<PlanszowyButton*> planszoweButtony;

protected:
    void onDestroy() override;

private:
    void oddajButton(PlanszowyButton* button);
};
