/*
 * Shows one board's state on a pooled button and loads that board when pressed. updateButton
 * overwrites what the previous board left: number, padlock, picture, stars and lock. A press
 * switches the game to the play screen first and then asks that screen's board to load the stored
 * set and number, so updateButton must have run before the button is used.
 */
#include "ui/PlanszowyButton.h"

#include "core/Game.h"
#include "interfaces/IOdbiorcaWorkera.h"
#include "interfaces/IWczytywaniePlanszy.h"
#include "core/Tekstury.h"
#include "managers/ManagerPlansz.h"
#include "math/Katy.h"

#include <algorithm>
#include <cstdio>
#include <string>

PlanszowyButton::PlanszowyButton() : PrzyciskZNakladka(tekstura("wyborPlanszy_btn")) {
    auto numer = std::make_unique<platform::TextField>(94.0f, 94.0f, "1", "Niagara", 52.0f, 0xFFFFFF);
    numer->setPosition(8.0f, 6.0f);
    numerTxt = nakladka().addChild(std::move(numer));
    // One handler for the button's whole life; a disabled button takes no press.
    naNacisniecie([this] { wczytajPlansze(); });
}

void PlanszowyButton::updateButton(const DanePlanszy* dane, unsigned set, unsigned nr) {
    nrSetu = set;
    nrPlanszy = nr;
    danePlanszy = dane;
    numerTxt->setText(std::to_string(nr));
    // Without this the padlock of the last board would stay, and locking again would add a second
    // one.
    if (klodka) {
        klodka->destroy();
        klodka = nullptr;
    }
    setUpTexture(tekstura("wyborPlanszy_btn"));
    numerTxt->setVisible(true);
    ustawGwiazdki(dane && dane->scoreGwiazdki ? static_cast<int>(*dane->scoreGwiazdki) : 0);
    // Board 1 keeps its own face even if it also brings a force; a new force in turn outranks a
    // new element.
    if (nr == 1) ustawManual();
    else if (dane && dane->newForce) ustawNowaSila();
    else if (dane && dane->newElement) ustawNowyElement();
    if (dane && dane->dostepna) setEnabled(true);
    else zablokujPrzycisk();
}

// Star pictures are made on demand and kept, so a lower count just hides the rest. Three stars
// lean -15, 0 and 15 degrees at x 20, 53 and 86, the middle one 5 units off the others in y.
void PlanszowyButton::ustawGwiazdki(int ile) {
    ile = std::clamp(ile, 0, kMaxGwiazdek);
    while (static_cast<int>(gwiazdki.size()) < ile) {
        const int i = static_cast<int>(gwiazdki.size());
        auto g = std::make_unique<platform::Image>(tekstura("gwiazdka_wyborPlanszy"));
        g->setPivot(g->width() / 2, g->height() / 2);
        g->setRotation(static_cast<float>(Katy::naRadiany(15.0 * (i - 1))));
        g->setPosition(20.0f + 33.0f * i, i == 1 ? -15.0f : -10.0f);
        g->setTouchable(false);
        gwiazdki.push_back(addChild(std::move(g)));
    }
    for (int i = 0; i < static_cast<int>(gwiazdki.size()); ++i) gwiazdki[i]->setVisible(i < ile);
}

void PlanszowyButton::ustawManual() { setUpTexture(tekstura("wyborPlanszy_manual_btn")); }
void PlanszowyButton::ustawNowaSila() { setUpTexture(tekstura("wyborPlanszy_newForce_btn")); }
void PlanszowyButton::ustawNowyElement() { setUpTexture(tekstura("wyborPlanszy_newElement_btn")); }

void PlanszowyButton::zablokujPrzycisk() {
    setEnabled(false);
    auto k = std::make_unique<platform::Image>(tekstura("klodka"));
    k->setPosition(35.0f, 33.0f);
    klodka = nakladka().addChild(std::move(k));
    numerTxt->setVisible(false);
}

void PlanszowyButton::wczytajPlansze() {
    Game* g = game.get();
    if (!g) return;
    // The switch gives this button back to the pool; the numbers stay ours.
    const unsigned set = nrSetu, nr = nrPlanszy;
    g->zmienEkran(Game::PLAY_SCREEN);
    IScreen* ekran = g->aktualnyEkran();
    // Null when there is no current screen or its board cannot load levels; the press then ends
    // with a message.
    auto* plansza = ekran ? dynamic_cast<IWczytywaniePlanszy*>(ekran->plansza()) : nullptr;
    if (!plansza) {
        std::fprintf(stderr, "level button: no screen to load %s on\n", ManagerPlansz::nazwaPlanszy(set, nr).c_str());
        return;
    }
    plansza->wczytajPlansze(set, nr);
}
