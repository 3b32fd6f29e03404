#pragma once

// The carriers on their loads, as the shipped boards tie them: a tied balloon
// and a bear each on a static anchor, the helmeted bear holding a steel box
// down on a pipe, the free balloon under a pipe with its rope dangling, the
// parachute with its fragile box and the TNT parachute with its crate
// hovering, the bomb balloon with its bomb. The ball is far away. And how far
// a rope's joints are from what they may be.
#include "elementy/dynamiczne/Lina_Fizyka.h"
#include "platform/physics/Joint.h"
#include "workerSystem/Rekordy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fixture {

struct NosicielNaLadunku {
    const char* nazwa;
    std::vector<RekordPrzeszkody> rekordy;  // the ball first
    int nosiciel;                           // the carrier's id
};

inline RekordPrzeszkody rekordElementu(int id, const std::string& rodzaj, double x, double y, int partner = -1) {
    RekordPrzeszkody r;
    r.id = id;
    r.klasa = "com.zembrikon.elementy." + rodzaj;
    r.posX = x;
    r.posY = y;
    r.idObiektPowiazany = partner;
    return r;
}

inline std::vector<NosicielNaLadunku> nosicieleNaLadunkach() {
    const auto pilka = rekordElementu(0, "dynamiczne::Pilka", 20, -20000);
    return {
        {"TiedBalloonOnAnAnchor",
         {pilka, rekordElementu(1, "dynamiczne::Balon_zielony_powiazany", 400, 250, 2),
          rekordElementu(2, "statyczne::Zaczep_zolty", 415, 430)},
         1},
        {"BearOnAnAnchor",
         {pilka, rekordElementu(1, "dynamiczne::Balon_misiek", 390, 230, 2),
          rekordElementu(2, "statyczne::Zaczep_zolty", 392, 400)},
         1},
        {"HelmetedBearOnASteelBox",
         {pilka, rekordElementu(1, "dynamiczne::Balon_misiek_chelm", 690, 94, 2),
          rekordElementu(2, "dynamiczne::Box_stalowy_maly", 680, 416), rekordElementu(3, "statyczne::Rura_dlugi", 680, 452)},
         1},
        {"FreeBalloonUnderAPipe",
         {pilka, rekordElementu(15, "dynamiczne::Balon_zielony_lecacy", 405, 230),
          rekordElementu(12, "statyczne::Rura_dlugi", 381.75, 185)},
         15},
        {"ParachuteWithABox",
         {pilka, rekordElementu(1, "dynamiczne::Spadochron", 400, 200, 2),
          rekordElementu(2, "dynamiczne::Box_maly_fragile", 402, 320)},
         1},
        {"TntParachuteWithItsCrate",
         {pilka, rekordElementu(1, "dynamiczne::Spadochron_TNT", 560, 132, 2), rekordElementu(2, "dynamiczne::Tnt", 562, 264)},
         1},
        {"BombBalloonWithItsBomb",
         {pilka, rekordElementu(1, "dynamiczne::Balon_bomb", 200, 300, 2), rekordElementu(2, "dynamiczne::Bomb", 215, 410)},
         1},
    };
}

// How far a joint is from its length (rigid) or outside its range, px.
inline double bladStawu(const platform::physics::Joint& j) {
    const double d = j.length();
    if (j.minLength() == j.maxLength()) return std::fabs(d - j.maxLength());
    return std::max({0.0, d - j.maxLength(), j.minLength() - d});
}

// The worst of a rope's joints in the space.
inline double bladLiny(const Lina_Fizyka& lina) {
    double b = 0;
    for (const auto& j : lina.jointy)
        if (j->active()) b = std::max(b, bladStawu(*j));
    return b;
}

}  // namespace fixture
