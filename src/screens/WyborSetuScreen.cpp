/*
 * Lays out one card per set on a strip whose pages are one window width apart. obliczUklad()
 * chooses the page capacity and spacing, and utworzSety() turns them into cards. Locked sets get a
 * disabled card without counter or action; open ones also enter aktywneButtony, which is copied
 * into the shared list before the memento is saved.
 */
#include "screens/WyborSetuScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "managers/ManagerPlansz.h"
#include "platform/display/TextField.h"
#include "core/Tekstury.h"

#include <cmath>
#include <string>

namespace {

constexpr double kSzerKarty = 225;

}  // namespace

// Cards shrink only when a full page would not fit: W 800 gives k = 3, which needs 811, so w =
// floor(664 / 3) = 221. With fewer cards than k, the spare width F goes 80% to the outer margins
// and 20% to the gaps: W 935 and n = 2 give F = 357, m = 202.8, g = 79.4. A single card is handled
// apart, because n - 1 is a divisor.
WyborSetuScreen::Uklad WyborSetuScreen::obliczUklad(double W, int n) {
    Uklad u;
    u.k = std::max(1, static_cast<int>(std::floor((W - 120) / 218)));
    const int k = u.k;
    if (n >= k) {
        if (120 + kSzerKarty * k + 8.0 * (k - 1) > W) u.w = std::floor((W - 120 - 8.0 * (k - 1)) / k);
    } else {
        const double F = W - 120 - kSzerKarty * n - 8.0 * (n - 1);
        if (n > 1) {
            u.m = 60 + 0.8 * F / 2;
            u.g = 8 + 0.2 * F / (n - 1);
        } else {
            u.m = 60 + F / 2;
        }
    }
    return u;
}

WyborSetuScreen::WyborSetuScreen(Game& g) : EkranZKartami(g) {
    wstawTloMain();
    wstawKontenery();
    // The arrows keep no notch margin here: they sit at the very edges.
    wstawStrzalki(0.8f, 3.0f, 0.0f);
    utworzSety();
}

void WyborSetuScreen::utworzSety() {
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    const int n = static_cast<int>(ManagerPlansz::ileSetow());
    const Uklad u = obliczUklad(W, n);
    const float skala = static_cast<float>(u.w / kSzerKarty);
    for (int i = 0; i < n; ++i) {
        const unsigned set = static_cast<unsigned>(i);
        auto karta = std::make_unique<PrzyciskZNakladka>(tekstura(ManagerPlansz::bitmapaSetu(set)));
        karta->setName("set " + std::to_string(i));
        karta->setScale(skala);
        karta->setPosition(static_cast<float>(u.x(i, W)), static_cast<float>((H - karta->height()) / 2));
        const bool otwarty = ManagerPlansz::dostepny(set);
        karta->setEnabled(otwarty);
        if (otwarty) {
            const std::string licznik = std::to_string(ManagerPlansz::ileUkonczonych(set)) + "/" +
                                        std::to_string(ManagerPlansz::ilePlansz(set));
            auto tekst = std::make_unique<platform::TextField>(200.0f, 90.0f, licznik, "Niagara", 65.0f, 0xFFFFFF);
            tekst->setPosition(20.0f, 336.0f);
            karta->nakladka().addChild(std::move(tekst));
            karta->naNacisniecie([this, set] { zmienSetNaPlanszowe(set); });
        }
        PrzyciskZNakladka* p = kontenerButtonow->addChild(std::move(karta));
        karty.push_back(p);
        if (otwarty) aktywneButtony.push_back(p);
    }
    *buttony = aktywneButtony;
    zapiszDoMemento();
    zapalUkryjStrzalki();
}

void WyborSetuScreen::zmienSetNaPlanszowe(unsigned set) {
    Game* g = game.get();
    if (!g) return;
    // Set before the change of screen, because the board screen reads Game::_set in its
    // constructor.
    Game::_set = set;
    g->zmienEkran(Game::WYBORPLANSZY_SCREEN);
}
