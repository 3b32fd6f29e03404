#pragma once

#include "core/ZasobyGry.h"
#include "math/Wek2.h"
#include "platform/physics/Material.h"

#include <chipmunk/chipmunk.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The blast of an explosive: every other dynamic element whose centre lies at
// a distance d with 0.0001 < d < promien leaves at wspolczynnik x (promien - d)
// away from the blast's centre.
struct Wybuch {
    double promien = 0.0;
    double wspolczynnik = 0.0;
};

// The clip a kind plays when it breaks, from the effect-clip pool.
struct KlipRozpadu {
    // Texture prefix without its closing "_": variants add their number
    // ("box_explosion" + n + "_"), a kind with one clip adds only the "_".
    std::string prefiks;
    int warianty = 0;  // 0: one clip
    // n = 1 + the nearest whole number to random x (warianty - 1), which
    // favours the middle variants; otherwise every n is equally likely.
    bool srodekCzestszy = false;
    double fps = 0.0;
    // The clip's scale is this times the element's scale; none: its own size.
    std::optional<double> skala;
    // The view leaves the board when the clip ends (its usunPoAnimacji flag
    // decides); otherwise it stays, empty, until a reset.
    bool zdejmujeWidok = false;

    // The prefix of variant n (1-based).
    std::string nazwa(int n) const { return prefiks + (warianty > 0 ? std::to_string(n) : "") + "_"; }
};

// One kind of the loose obstacles that take hits: the boxes, the pallet and
// the two explosives, as both halves build them. Polygons in picture pixels,
// origin at the picture box's top-left, never scaled by the record's scale.
struct OpisSkrzynki {
    std::string rodzaj;  // kind name, as "Box_maly"
    // Physics twin.
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
    platform::physics::Material materialKsztaltow;
    std::string material;  // "stal" for steel
    bool zniszczalny = false;
    double wytrzymalosc = 50.0;
    std::string nazwa;
    std::optional<Wybuch> wybuch;
    // Both halves.
    std::vector<Wek2> pktZaczepu;  // empty: the base's one point (0, -30)
    // View.
    std::string tekstura;
    std::vector<std::string> dzwiekiUderzen;
    std::vector<std::string> dzwiekiZniszczenia;  // one is drawn per view
    std::uint32_t pktyZaZniszczenie = 150;
    std::optional<KlipRozpadu> klip;
    std::string teksturaZaczepu;  // empty: the base's "zaczep"
    double katZaczepu = 0.0;      // degrees
    Wek2 przesuniecieDlaGrafiki;
};

// The family's table, in package dynamiczne.
class Skrzynki {
public:
    static const OpisSkrzynki Box;
    static const OpisSkrzynki Box_maly;
    static const OpisSkrzynki Box_maly_fragile;
    static const OpisSkrzynki Box_stalowy;
    static const OpisSkrzynki Box_stalowy_maly;
    static const OpisSkrzynki Paleta;
    static const OpisSkrzynki Tnt;
    static const OpisSkrzynki Bomb;

    static const std::vector<const OpisSkrzynki*>& rodzaje();
    // What the kind's view asks for: picture, hook picture, every break clip,
    // hit and break sounds.
    static ZasobyGry zasoby(const OpisSkrzynki& opis);
};
