/*
 * Shows the boards of one set as a paged grid of pooled buttons. The constructor measures the
 * arrows, derives the grid from the space they leave, clamps the page and then fills it.
 * Game::nrStrony is shared static state counted from 1; turning a page changes it, adjusts the
 * number of buttons, and lets ustawButtony() bind them to their new boards. The container owns the
 * buttons on show, while planszoweButtony merely points at them, so the two have to change
 * together.
 */
#include "screens/WyborPlanszyScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "managers/ManagerButtonow.h"
#include "managers/ManagerPlansz.h"
#include "core/Tekstury.h"
#include "ui/PlanszowyButton.h"

#include <algorithm>
#include <cmath>

// Columns need a gap on both outer sides, so k of them take 123k + 18; rows sit between fixed
// margins and need gaps of 26 only in between. For W 935, H 500, N 0, A 60: E is 815, giving 6
// columns with gaps of 185 / 7 = 26.4, and 3 rows with gaps of 111 / 2 = 55.5. At least one row
// and column are kept, because the page size is used as a divisor.
WyborPlanszyScreen::Siatka WyborPlanszyScreen::obliczSiatke(double W, double H, double N, double A) {
    Siatka s;
    const double b = szerButtona, E = W - 2 * A - N;
    s.ileKolumn = std::max(1, static_cast<int>(std::floor((E - minMarginesPomiedzySzer) / (b + minMarginesPomiedzySzer))));
    s.ileWierszy = std::max(1, static_cast<int>(std::floor((H - marginesGora - marginesDol + 26.0) / (wysButtona + 26.0))));
    s.marginesPomiedzySzer = (E - b * s.ileKolumn) / (s.ileKolumn + 1);
    s.marginesPomiedzyWys =
        s.ileWierszy > 1 ? (H - marginesGora - marginesDol - double(wysButtona) * s.ileWierszy) / (s.ileWierszy - 1) : 0;
    return s;
}

WyborPlanszyScreen::WyborPlanszyScreen(Game& g) : game(g.handle<Game>()) {
    const float W = static_cast<float>(Gizmaro::szerOkna), H = static_cast<float>(Gizmaro::wysOkna);
    const float N = static_cast<float>(Gizmaro::marginesNotchBok);
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    tlo = addChild(std::make_unique<TloMenu>());
    kontenerButtonow = addChild(std::make_unique<platform::Sprite>());
    kontenerStrzalek = addChild(std::make_unique<platform::Sprite>());

    lewaStrzalka = kontenerStrzalek->addChild(std::make_unique<platform::Button>(tekstura("Prev3_btn")));
    lewaStrzalka->setPosition(N + 10, H / 2 - lewaStrzalka->height() / 2);
    // Leaves the notch margin out, since obliczSiatke() subtracts N separately, and once: the
    // right arrow keeps no such margin.
    marginesStrzalki = static_cast<unsigned>(std::floor(lewaStrzalka->width() + 10));
    prawaStrzalka = kontenerStrzalek->addChild(std::make_unique<platform::Button>(tekstura("Next3_btn")));
    prawaStrzalka->setPosition(W - prawaStrzalka->width() - 10, H / 2 - prawaStrzalka->height() / 2);
    lewaStrzalka->addEventListener(platform::events::triggered, [this](platform::Event&) { onLewaTrigger(); });
    prawaStrzalka->addEventListener(platform::events::triggered, [this](platform::Event&) { onPrawaTrigger(); });

    const DaneSetu* set = ManagerPlansz::daneSetu(Game::_set);
    // An unknown set counts as having no boards; ileStron() still reports one page, which keeps
    // the clamp below valid.
    ilePlanszWSecie = set ? static_cast<unsigned>(set->plansze.size()) : 0;
    siatka = obliczSiatke(W, H, N, marginesStrzalki);
    // The page kept from another set may lie past this set's last page.
    Game::nrStrony = std::clamp(Game::nrStrony, 1, ileStron());

    utworzPlanszoweButtony(static_cast<int>(Game::_set));
    ustawButtony();
    zapalUkryjStrzalki();
}

// Division rounded up: 40 boards at 18 a page give 57 / 18 = 3 pages.
int WyborPlanszyScreen::ileStron() const {
    const int naStronie = siatka.ileNaStronie();
    return std::max(1, (static_cast<int>(ilePlanszWSecie) + naStronie - 1) / naStronie);
}

// With 40 boards at 18 a page, page 3 holds 40 - 36 = 4; a page past the end gives 0 through the
// clamp.
int WyborPlanszyScreen::ileNaStronie(int strona) const {
    const int naStronie = siatka.ileNaStronie();
    return std::clamp(static_cast<int>(ilePlanszWSecie) - (strona - 1) * naStronie, 0, naStronie);
}

// The page size may differ between the two screens, so the position is carried by board number. If
// the old page began at board 19 and 12 now fit, 18 / 12 + 1 = 2, the page with boards 13 to 24.
void WyborPlanszyScreen::przejmijStan(IScreen& inny) {
    auto* stary = dynamic_cast<WyborPlanszyScreen*>(&inny);
    if (!stary || stary->wybranySet != wybranySet || stary->planszoweButtony.empty()) return;
    const int pierwsza = static_cast<int>(stary->planszoweButtony.front()->nrPlanszy) - 1;
    const int strona = std::clamp(pierwsza / siatka.ileNaStronie() + 1, 1, ileStron());
    if (strona == Game::nrStrony) return;
    // All buttons go back first, because utworzPlanszoweButtony() can add but not remove.
    for (PlanszowyButton* b : planszoweButtony) oddajButton(b);
    planszoweButtony.clear();
    Game::nrStrony = strona;
    utworzPlanszoweButtony(wybranySet);
    ustawButtony();
    zapalUkryjStrzalki();
}

// Tops the page up to its size and keeps what is there. New buttons have no board or position
// until ustawButtony() runs.
void WyborPlanszyScreen::utworzPlanszoweButtony(int set) {
    wybranySet = set;
    while (static_cast<int>(planszoweButtony.size()) < ileNaStronie(Game::nrStrony)) {
        std::unique_ptr<PlanszowyButton> b = ManagerButtonow::instance().pobierz();
        planszoweButtony.push_back(kontenerButtonow->addChild(std::move(b)));
    }
}

void WyborPlanszyScreen::ustawButtony() {
    const double A = marginesStrzalki, N = Gizmaro::marginesNotchBok;
    const int p = Game::nrStrony;
    for (int i = 0; i < static_cast<int>(planszoweButtony.size()); ++i) {
        const int r = i / siatka.ileKolumn, c = i % siatka.ileKolumn;
        // Board numbers start at 1: on page 2 of 18, index 7 is board 18 + 7 + 1 = 26.
        const unsigned n = static_cast<unsigned>((p - 1) * siatka.ileNaStronie() + i + 1);
        PlanszowyButton* b = planszoweButtony[i];
        b->setPosition(static_cast<float>(A + N + siatka.marginesPomiedzySzer + c * (szerButtona + siatka.marginesPomiedzySzer)),
                       static_cast<float>(marginesGora + r * (wysButtona + siatka.marginesPomiedzyWys)));
        b->updateButton(ManagerPlansz::dane(static_cast<unsigned>(wybranySet), n), static_cast<unsigned>(wybranySet), n);
        b->game = game;
    }
}

// Any page before another is full, so a short last page just needs the missing buttons.
void WyborPlanszyScreen::zmienButtonyLewa() {
    --Game::nrStrony;
    if (static_cast<int>(planszoweButtony.size()) < siatka.ileNaStronie()) utworzPlanszoweButtony(wybranySet);
    ustawButtony();
}

void WyborPlanszyScreen::zmienButtonyPrawa() {
    // Counted before the page number moves: leaving page 2 of 40 boards at 18 a page, 4 remain, so
    // 14 buttons are returned. A full next page makes the loop bound zero or less.
    const int reszta = static_cast<int>(ilePlanszWSecie) - Game::nrStrony * siatka.ileNaStronie();
    ++Game::nrStrony;
    for (int i = 0; i < siatka.ileNaStronie() - reszta && !planszoweButtony.empty(); ++i) {
        oddajButton(planszoweButtony.front());
        planszoweButtony.erase(planszoweButtony.begin());
    }
    ustawButtony();
}

void WyborPlanszyScreen::onLewaTrigger() {
    if (Game::nrStrony <= 1) return;
    zmienButtonyLewa();
    zapalUkryjStrzalki();
}

void WyborPlanszyScreen::onPrawaTrigger() {
    if (Game::nrStrony >= ileStron()) return;
    zmienButtonyPrawa();
    zapalUkryjStrzalki();
}

void WyborPlanszyScreen::zapalUkryjStrzalki() {
    lewaStrzalka->setVisible(Game::nrStrony > 1);
    prawaStrzalka->setVisible(Game::nrStrony * siatka.ileNaStronie() < static_cast<int>(ilePlanszWSecie));
}

// Takes ownership back from the container and passes it to the pool. The pointer stays in
// planszoweButtony, so the caller has to drop it.
void WyborPlanszyScreen::oddajButton(PlanszowyButton* button) {
    std::unique_ptr<platform::DisplayObject> wlasny = kontenerButtonow->removeChild(button);
    if (wlasny) ManagerButtonow::instance().oddaj(std::unique_ptr<PlanszowyButton>(static_cast<PlanszowyButton*>(wlasny.release())));
}

void WyborPlanszyScreen::onDestroy() {
    // The pool keeps the buttons: take them out before the grid ends.
    for (PlanszowyButton* b : planszoweButtony) oddajButton(b);
    planszoweButtony.clear();
    IScreen::onDestroy();
}
