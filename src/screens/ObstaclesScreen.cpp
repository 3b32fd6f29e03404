/*
 * Lays out the obstacle cards in pages between the two arrows. The arrows must exist before the
 * cards are made, because their positions give the side margins from which the card count, width
 * and gap are derived.
 */
#include "screens/ObstaclesScreen.h"

#include "Gizmaro.h"
#include "managers/ManagerPlansz.h"

#include <algorithm>
#include <cmath>

// A list shorter than the array would still compile and leave null names, so it must grow together
// with ileObstacles.
const std::array<ObstaclesScreen::Karta, ObstaclesScreen::ileObstacles> ObstaclesScreen::karty{{
    {"KARTA_balloons", 4},
    {"KARTA_hustling_cloud", 8},
    {"KARTA_cheerful_balloon", 11},
    {"KARTA_yellow_pipes", 16},
    {"KARTA_chimney", 17},
    {"KARTA_parachute", 26},
    {"KARTA_knight_balloon", 31},
    {"KARTA_tnt", 36},
    {"KARTA_steel_beam", 48},
    {"KARTA_bomb", 55},
}};

// Fits cards of width 225, and when over 150 is left, squeezes in one more narrower card. D = 500
// gives k = 2, S = 50, gap 16.7; D = 640 first gives k = 2, S = 190, so k = 3, w = 206, gap 22 / 4
// = 5.5.
ObstaclesScreen::Uklad ObstaclesScreen::obliczUklad(double D) {
    Uklad u;
    u.k = std::max(1, static_cast<int>(std::floor((D - 5) / 230)));
    double S = D - 225.0 * u.k;
    if (S > 150) {
        ++u.k;
        u.w = std::floor((D - 5.0 * (u.k + 1)) / u.k);
        S = D - u.k * u.w;
    }
    u.gap = S / (u.k + 1);
    return u;
}

ObstaclesScreen::ObstaclesScreen(Game& g) : EkranZKartami(g) {
    wstawTloMain();
    wstawKontenery();
    wstawStrzalki(1.0f, static_cast<float>(Gizmaro::marginesNotchBok + 10), 10.0f);
    utworzSety();
}

void ObstaclesScreen::utworzSety() {
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    const double L = lewaStrzalka->x() + lewaStrzalka->width();
    const double R = W - prawaStrzalka->x();
    const Uklad u = obliczUklad(W - L - R);
    for (int i = 0; i < ileObstacles; ++i) {
        const int p = i / u.k, s = i % u.k;
        auto karta = std::make_unique<ObstacleSprite>(karty[i].nazwa);
        // A board the catalogue lacks is not available either.
        if (!ManagerPlansz::czyDostepna(0, karty[i].level)) karta->zablokuj();
        karta->setScale(static_cast<float>(u.w / 225.0));
        karta->setPosition(static_cast<float>(p * W + L + s * u.w + (s + 1) * u.gap),
                           static_cast<float>((H - karta->height()) / 2));
        obstacles.push_back(kontenerButtonow->addChild(std::move(karta)));
    }
    *buttony = aktywneButtony;
    zapiszDoMemento();
    zapalUkryjStrzalki();
}
