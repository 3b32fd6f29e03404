/*
 * Holds the fixed records of all box kinds, shared by their physics and view halves. Each builder
 * starts from an empty OpisSkrzynki and sets only what its family needs; what stays unset switches
 * a feature off, so a kind without klip breaks the base view's way and one without wybuch has no
 * blast. The finished records are constants that bodies and views refer to without copying.
 * rodzaje lets callers walk them and zasoby turns one into the asset names it needs.
 */
#include "elementy/dynamiczne/Skrzynki.h"

#include "elementy/DzwiekiUderzen.h"

#include <algorithm>

namespace {

const std::vector<std::string>& DREWNO = DzwiekiUderzen::DREWNO;
const std::vector<std::string>& METAL = DzwiekiUderzen::METAL;
const std::vector<std::string> PEKNIECIA = {"Wood_Box_Break_1", "Wood_Box_Break_2", "Wood_Box_Break_3",
                                            "Wood_Box_Break_4"};
const std::vector<std::string> PEKNIECIA_BOXA = {"Wood_Box_Break_1", "Wood_Box_Break_2", "Wood_Box_Break_3",
                                                 "Wood_Box_Break_4", "Box_Break"};

const platform::physics::Material SKRZYNKA{0.2, 0.8, 0.38, 0.9, 0.005};

// The small wooden boxes share four clip variants at 22 frames per second; the flag decides
// whether the view leaves the board after the clip.
KlipRozpadu klipSkrzynki(bool zdejmujeWidok) {
    return KlipRozpadu{"box_explosion", 4, false, 22, std::nullopt, zdejmujeWidok};
}

// A kind that breaks at its strength, sounds like wood and keeps one of its
// break sounds for the view's life.
OpisSkrzynki drewniana(std::string rodzaj, std::string tekstura, double szer, double wys, std::vector<cpVect> polygon,
                       double gestosc, double wytrzymalosc, std::string nazwa, std::vector<std::string> pekniecia,
                       std::uint32_t pkty, KlipRozpadu klip) {
    OpisSkrzynki o;
    o.rodzaj = std::move(rodzaj);
    o.tekstura = std::move(tekstura);
    o.szer = szer;
    o.wys = wys;
    o.polygony = {std::move(polygon)};
    // The shared material is copied first, then its density replaced, so each kind has its own
    // weight and SKRZYNKA stays unchanged.
    o.materialKsztaltow = SKRZYNKA;
    o.materialKsztaltow.density = gestosc;
    o.zniszczalny = true;
    o.wytrzymalosc = wytrzymalosc;
    o.nazwa = std::move(nazwa);
    o.dzwiekiUderzen = DREWNO;
    o.dzwiekiZniszczenia = std::move(pekniecia);
    o.pktyZaZniszczenie = pkty;
    o.klip = std::move(klip);
    return o;
}

// Never breaks: its break clip is never asked for.
OpisSkrzynki boxMalyFragile() {
    OpisSkrzynki o;
    o.rodzaj = "Box_maly_fragile";
    o.szer = 35;
    o.wys = 40;
    o.polygony = {{{33, 38}, {33, 7}, {31, 4}, {4, 4}, {2, 7}, {2, 38}}};
    o.materialKsztaltow = {0.4, 0.6, 0.38, 2.4, 0.005};
    o.nazwa = "box maly fragile";
    o.pktZaczepu = {Wek2(-4, -20), Wek2(4, -20)};
    o.tekstura = "box_maly_fragile";
    o.dzwiekiUderzen = DREWNO;
    // The clip still counts in zasoby, so its four variants are listed among this kind's assets.
    o.klip = klipSkrzynki(true);
    o.teksturaZaczepu = "zaczepPodwojny";
    o.katZaczepu = 180;
    o.przesuniecieDlaGrafiki = Wek2(4, 5);
    return o;
}

// Sets no strength, break sounds or clip, so a steel box's view falls back to the base's destroy.
OpisSkrzynki stalowy(std::string rodzaj, std::string tekstura, double szer, double wys, std::vector<cpVect> polygon,
                     double gestosc) {
    OpisSkrzynki o;
    o.rodzaj = std::move(rodzaj);
    o.szer = szer;
    o.wys = wys;
    o.polygony = {std::move(polygon)};
    o.materialKsztaltow = {0.1, 0.6, 0.8, gestosc, 0.005};
    o.material = "stal";
    o.nazwa = "box stalowy";
    o.tekstura = std::move(tekstura);
    o.dzwiekiUderzen = METAL;
    return o;
}

// The part common to explosives: they give way at strength 2. Size, pieces, material, blast and
// clip are left for the caller to set.
OpisSkrzynki wybuchowy(std::string rodzaj) {
    OpisSkrzynki o;
    o.rodzaj = rodzaj;
    o.zniszczalny = true;
    o.wytrzymalosc = 2;
    o.dzwiekiUderzen = DREWNO;
    o.dzwiekiZniszczenia = {"Explosion", "Explosion2"};
    return o;
}

OpisSkrzynki tnt() {
    OpisSkrzynki o = wybuchowy("Tnt");
    o.szer = 35;
    o.wys = 65;
    o.polygony = {{{3, 60}, {18, 63}, {32, 60}, {32, 11}, {18, 5}, {17, 5}, {3, 11}}};
    o.materialKsztaltow = {0.2, 0.6, 0.6, 1.4, 0.001};
    o.nazwa = "tnt";
    // Reach 300 and factor 5. The fling speed is factor times the reach left over: a body 100 away
    // leaves at 5 * (300 - 100) = 1000, one at 300 or more is untouched.
    o.wybuch = Wybuch{300, 5};
    o.pktZaczepu = {Wek2(1, -32), Wek2(-1, -32)};
    o.tekstura = "tnt";
    o.pktyZaZniszczenie = 450;
    // A variant count of 0 means a single clip: both the draw and zasoby then use number 1.
    o.klip = KlipRozpadu{"tnt_explosion", 0, false, 30, 1.4, false};
    o.teksturaZaczepu = "zaczep_oczko";
    o.przesuniecieDlaGrafiki = Wek2(-1, -5);
    return o;
}

OpisSkrzynki bomb() {
    OpisSkrzynki o = wybuchowy("Bomb");
    o.szer = 30;
    // The outline dents inwards at (11, 8) and (19, 8), while a physics polygon must be convex, so
    // the shape is cut into four pieces. Neighbours share their edge points, which leaves no gap
    // between them.
    o.wys = 35;
    o.polygony = {
        {{12, 5}, {11, 8}, {19, 8}, {18, 5}},
        {{5, 11}, {2, 17}, {2, 24}, {5, 29}, {25, 29}, {25, 12}, {19, 8}, {11, 8}},
        {{19, 33}, {25, 29}, {5, 29}, {11, 33}},
        {{25, 12}, {25, 29}, {27, 24}, {27, 17}},
    };
    o.materialKsztaltow = {0.2, 0.6, 0.6, 2, 0.001};
    o.material = "stal";
    o.nazwa = "bomb";
    // A shorter reach but a steeper factor than the crate's: a body 100 away leaves at 7 * (150 -
    // 100) = 350.
    o.wybuch = Wybuch{150, 7};
    o.pktZaczepu = {Wek2(0, -14)};
    o.tekstura = "bomb";
    o.pktyZaZniszczenie = 250;
    // With the middle favoured, variant 2 of the 3 is drawn most often.
    o.klip = KlipRozpadu{"bomb_explosion", 3, true, 24, 1.4, false};
    o.teksturaZaczepu = "zaczep_bomb";
    o.przesuniecieDlaGrafiki = Wek2(0, -3);
    return o;
}

// One hook point on the middle of a small box's lid (y 5 of its 40), where a
// carrier's rope, or a bear's chain with its upturned hook, meets the box.
OpisSkrzynki hakNaWieku(OpisSkrzynki o) {
    // Hook points count from the box's centre: 5 - 40 / 2 = -15. Any points the record had are
    // replaced.
    o.pktZaczepu = {Wek2(0, -15)};
    return o;
}

}  // namespace

// These constants are built in the order they are written, so the sound lists and the material the
// builders copy must stay above them. Box and Box_maly share the name "box maly"; only rodzaj
// tells them apart.
const OpisSkrzynki Skrzynki::Box =
    drewniana("Box", "box", 45, 55, {{43.5, 52}, {43, 10}, {42, 8}, {3, 8}, {2, 10}, {2, 52}}, 0.9, 50, "box maly",
              PEKNIECIA_BOXA, 150, klipSkrzynki(false));
const OpisSkrzynki Skrzynki::Box_maly =
    hakNaWieku(drewniana("Box_maly", "box_maly", 35, 40, {{31, 35}, {31, 7}, {30, 5}, {5, 5}, {4, 7}, {4, 35}}, 0.9, 30,
                         "box maly", PEKNIECIA, 100, klipSkrzynki(true)));
const OpisSkrzynki Skrzynki::Box_maly_fragile = boxMalyFragile();
const OpisSkrzynki Skrzynki::Box_stalowy = stalowy(
    "Box_stalowy", "box_stalowy", 50, 60, {{49, 57.5}, {49, 9}, {47, 6}, {3, 6}, {1, 9}, {1, 57.5}}, 1.9);
const OpisSkrzynki Skrzynki::Box_stalowy_maly = hakNaWieku(
    stalowy("Box_stalowy_maly", "box_stalowy_maly", 35, 40, {{34, 38}, {34, 7}, {32, 5}, {4, 5}, {2, 7}, {2, 38}}, 1.8));
const OpisSkrzynki Skrzynki::Paleta =
    drewniana("Paleta", "paleta", 140, 25, {{2, 1}, {2, 21}, {139, 21}, {139, 1}}, 1.2, 80, "paleta", PEKNIECIA, 300,
              KlipRozpadu{"paleta_explosion", 3, false, 22, std::nullopt, true});
const OpisSkrzynki Skrzynki::Tnt = tnt();
const OpisSkrzynki Skrzynki::Bomb = bomb();

// A new kind must be added here by hand to be found by a walk over the kinds. The pointers stay
// valid for the whole run.
const std::vector<const OpisSkrzynki*>& Skrzynki::rodzaje() {
    static const std::vector<const OpisSkrzynki*> wszystkie = {&Box,         &Box_maly,         &Box_maly_fragile,
                                                               &Box_stalowy, &Box_stalowy_maly, &Paleta,
                                                               &Tnt,         &Bomb};
    return wszystkie;
}

ZasobyGry Skrzynki::zasoby(const OpisSkrzynki& o) {
    ZasobyGry z;
    z.tekstury = {o.tekstura};
    if (!o.teksturaZaczepu.empty()) z.tekstury.push_back(o.teksturaZaczepu);
    if (o.klip) {
        // Lists every variant losujWariant can draw: 4 gives numbers 1 to 4, while 0 or 1 gives
        // just number 1.
        for (int n = 1; n <= std::max(1, o.klip->warianty); ++n) z.prefiksy.push_back(o.klip->nazwa(n));
    }
    z.dzwieki = o.dzwiekiUderzen;
    z.dzwieki.insert(z.dzwieki.end(), o.dzwiekiZniszczenia.begin(), o.dzwiekiZniszczenia.end());
    return z;
}
