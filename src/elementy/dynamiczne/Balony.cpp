/*
 * Supplies the fixed values of the balloon kinds, and from them derives asset names and checks a
 * partner's hook points. Each kind is built on its first call, kept in a function-local static and
 * returned by const reference, so the physics and view halves read one shared object. Two helpers
 * fill in what related kinds have in common, and the TNT parachute starts as a copy of the plain
 * one.
 */
#include "elementy/dynamiczne/Balony.h"

#include "elementy/DzwiekiUderzen.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using Polygony = std::vector<std::vector<cpVect>>;

// The knot, the upper right, the upper left and the lower middle of the
// green, yellow and purple balloons.
const Polygony& owalny() {
    // Neighbouring pieces repeat the two corners of their common edge, such as (2, 41) and (20,
    // 1). A corner moved in one piece must be moved in the other too, or a gap or overlap appears.
    static const Polygony p = {
        {{30, 81}, {28, 75}, {19, 75}, {17, 81}},
        {{40, 9}, {27, 1}, {20, 1}, {2, 41}, {6, 61}, {39, 65}, {45, 47}, {46, 24}},
        {{8, 8}, {2, 24}, {2, 41}, {20, 1}},
        {{28, 75}, {39, 65}, {6, 61}, {19, 75}},
    };
    return p;
}

// The green, yellow and purple kinds differ in their names and pictures alone. The rope share
// stays at 0, so their lift is sized by the balloon's own mass.
OpisBalonu powiazany(std::string rodzaj, std::string tekstura) {
    OpisBalonu o;
    o.rodzaj = std::move(rodzaj);
    o.tekstura = std::move(tekstura);
    // Measured from the middle of the box, unlike the outlines: 37 below the middle of a box 80
    // high is picture row 77, within the knot's rows 75 to 81.
    o.pktZaczepu = {Wek2(0, 37)};
    o.szer = 45;
    o.wys = 80;
    o.polygony = owalny();
    o.material = {1, 0.6, 0.8, 0.5, 0.005};
    o.silaWyporu = 35;
    o.ramieWyporu = 0.9;
    return o;
}

}  // namespace

const OpisBalonu& Balony::zielony_powiazany() {
    static const OpisBalonu o = powiazany("Balon_zielony_powiazany", "balon_zielony");
    return o;
}

const OpisBalonu& Balony::zolty_powiazany() {
    static const OpisBalonu o = powiazany("Balon_zolty_powiazany", "balon_zolty");
    return o;
}

const OpisBalonu& Balony::fioletowy_powiazany() {
    static const OpisBalonu o = powiazany("Balon_fioletowy_powiazany", "balon_fioletowy");
    return o;
}

const OpisBalonu& Balony::niebieski() {
    static const OpisBalonu o = [] {
        OpisBalonu b;
        b.rodzaj = "Balon_niebieski";
        b.tekstura = "balon_niebieski";
        b.pktZaczepu = {Wek2(0, 36)};
        b.szer = 60;
        b.wys = 90;
        // The knot, the upper right, the upper left and the lower middle,
        // following the picture's outline.
        b.polygony = {
            {{37, 80}, {34, 74}, {26, 74}, {23, 80}},
            {{52, 14}, {36, 7}, {26, 7}, {4.5, 38}, {9, 58}, {51, 58}, {55.5, 40}, {55.5, 28}},
            {{10, 12}, {4.5, 26}, {4.5, 38}, {26, 7}},
            {{34, 74}, {51, 58}, {9, 58}, {26, 74}},
        };
        b.material = {1, 0.6, 0.8, 0.2, 0.005};
        b.silaWyporu = 33;
        // The lift takes on a third of the rope's weight; the sideways arm stays at 0, so it adds
        // no turn of its own.
        b.udzialSznurka = 1.0 / 3.0;
        b.obrotZaczepuPartnera = std::numbers::pi;
        return b;
    }();
    return o;
}

// ---------------------------------------------------------------- carriers

const OpisBalonu& Balony::bomb() {
    static const OpisBalonu o = [] {
        OpisBalonu b;
        b.rodzaj = "Balon_bomb";
        b.tekstura = "balon_bomb";
        b.pktZaczepu = {Wek2(0, 37)};
        b.szer = 65;
        b.wys = 85;
        b.polygony = {
            {{33, 79}, {56.5, 52}, {62, 41}, {40, 2}, {18, 4}, {3, 25}, {3, 38}, {8, 51.5}},
            {{8, 11.5}, {3, 25}, {18, 4}},
            {{59, 15}, {50, 5.5}, {40, 2}, {62, 41}, {62.5, 27}},
            {{18, 4}, {40, 2}, {29, 1}},
        };
        b.material = {1, 0.6, 0.8, 0.5, 0.005};
        b.silaWyporu = 10;
        // With both shares at 1 the lift is sized for balloon, rope and partner together: masses
        // of 2, 1 and 4 count as 7.
        b.udzialSznurka = 1;
        b.udzialPartnera = 1;
        b.kolorLiny = "brazowy";
        b.nosiciel = true;
        // The TNT parachute has the same nazwa, so code that must tell the two apart has to use
        // rodzaj.
        b.nazwa = "spadochronTNT";
        b.teksturaZaczepu = "balon_bomb_zaczep";
        b.przesuniecieDlaGrafiki = Wek2(0, -5);
        return b;
    }();
    return o;
}

namespace {

// Common part of the two bears. Hook points, outlines, material and hit sounds are left for the
// caller to set.
OpisBalonu misiek(std::string rodzaj) {
    OpisBalonu b;
    b.rodzaj = rodzaj;
    // Any name other than the exact "Balon_misiek" gets the helmet picture.
    b.tekstura = rodzaj == "Balon_misiek" ? "balon_misiek" : "balon_misiek_chelm";
    b.szer = 75;
    b.wys = 70;
    b.silaWyporu = 18;
    b.udzialSznurka = 1;
    b.lina = OpisBalonu::Lina::Lancuch;
    b.kolorZaczepuPartnera = "brazowy";
    b.obrotZaczepuPartnera = std::numbers::pi;
    b.pokazujeLine = false;
    b.nazwa = "Balon_misiek";
    return b;
}

}  // namespace

const OpisBalonu& Balony::misiek() {
    static const OpisBalonu o = [] {
        // The leading :: picks the helper above; a plain misiek would find this class's own
        // method, which takes no argument.
        OpisBalonu b = ::misiek("Balon_misiek");
        b.pktZaczepu = {Wek2(-1, 26)};
        // The two ears, the head and the body.
        b.polygony = {
            {{12, 6}, {23, 9}, {21, 21}, {9, 16}},
            {{62, 6}, {64, 16}, {53, 21}, {51, 9}},
            {{21, 11}, {53, 11}, {63, 27}, {63, 40}, {10, 40}, {10, 27}},
            {{10, 40}, {63, 40}, {56, 56}, {44, 63}, {29, 63}, {17, 56}},
        };
        b.material = {1, 0.6, 0.8, 0.5, 0.005};
        b.dzwiekiUderzen = DzwiekiUderzen::DREWNO;
        return b;
    }();
    return o;
}

const OpisBalonu& Balony::misiek_chelm() {
    static const OpisBalonu o = [] {
        OpisBalonu b = ::misiek("Balon_misiek_chelm");
        b.pktZaczepu = {Wek2(0, 26)};
        b.polygony = {
            {{14, 12}, {15, 57}, {35, 63}, {41, 63}, {61.5, 54}, {61, 12}, {38, 6}},
            {{29, 68}, {35, 63}, {15, 57}},
            {{47, 68}, {61.5, 54}, {41, 63}},
        };
        b.material = {0.1, 0.6, 0.8, 0.6, 0.005};
        // Magnets act on this bear because of this value; the bear without a helmet leaves it
        // empty.
        b.rodzajMaterialu = "stal";
        b.dzwiekiUderzen = {"Deep_Hit1"};
        return b;
    }();
    return o;
}

const OpisBalonu& Balony::zielony_lecacy() {
    static const OpisBalonu o = [] {
        OpisBalonu b;
        b.rodzaj = "Balon_zielony_lecacy";
        b.tekstura = "balon_zielony";
        b.pktZaczepu = {Wek2(0, 38)};  // the dangling rope's top, on both halves
        b.szer = 45;
        b.wys = 80;
        // The lower part, the middle and the top.
        b.polygony = {
            {{19, 76}, {28, 76}, {37, 67}, {44, 51}, {46, 35}, {1, 37}, {4, 55}, {11, 68}},
            {{1, 37}, {46, 35}, {45, 21}, {41, 12}, {7, 11}, {3, 20}},
            {{34, 4}, {24, 1}, {13, 4}, {7, 11}, {41, 12}},
        };
        b.material = {1, 0.6, 0.8, 0.5, 0.005};
        // No rope or partner share is set, so this lift is sized by the balloon's own mass.
        b.silaWyporu = 46;
        b.ramieWyporu = 0.9;
        b.lina = OpisBalonu::Lina::Zwisajaca;
        return b;
    }();
    return o;
}

const OpisBalonu& Balony::spadochron() {
    static const OpisBalonu o = [] {
        OpisBalonu b;
        b.rodzaj = "Spadochron";
        b.tekstura = "spadochron_";
        // One hook near each lower end of the canopy: 53 either side of the middle of a box 125
        // wide gives picture columns 9.5 and 115.5.
        b.pktZaczepu = {Wek2(-53, 15), Wek2(53, 18)};
        // A rate above 0 also changes what tekstura means: it becomes the prefix of the frame
        // names, which is why it ends in an underscore.
        b.fpsKlipu = 24;
        b.szer = 125;
        b.wys = 65;
        b.polygony = {
            {{14, 51}, {26, 55}, {46, 59}, {69, 59}, {113, 29}, {25, 16}, {15, 25}, {9, 36}},
            {{118, 39}, {113, 29}, {69, 59}, {92, 57.5}, {110, 53}},
            {{105, 18}, {93, 11}, {82, 8}, {69, 6}, {53, 7}, {39, 9}, {25, 16}, {113, 29}},
        };
        b.material = {1, 0.6, 0.8, 0.2, 0.005};
        b.silaWyporu = 10;
        b.udzialSznurka = 1;
        b.udzialPartnera = 1;
        // The second rope needs hook point 1 on both ends, so sprawdzPartnera refuses a partner
        // with a single point.
        b.iloscLin = 2;
        b.nazwa = "spadochron";
        return b;
    }();
    return o;
}

const OpisBalonu& Balony::spadochron_TNT() {
    static const OpisBalonu o = [] {
        // A copy, so what is not set again below carries over: the clip rate, the lift of 10, both
        // full shares and the two ropes. A change to those in the plain parachute changes this
        // kind too.
        OpisBalonu b = spadochron();
        b.rodzaj = "Spadochron_TNT";
        b.tekstura = "SpadochronTNT_";
        b.pktZaczepu = {Wek2(-54, 15), Wek2(54, 15)};
        // The box is far larger than the canopy, whose outline covers columns 144 to 255 and rows
        // 84 to 140.5. Outlines are centred by half the box, so changing the box size alone would
        // shift the body's shape against its origin.
        b.szer = 400;
        b.wys = 225;
        // The canopy, in four slices from left to right, in the middle of
        // its box.
        b.polygony = {
            {{144, 132}, {146, 117}, {158, 100}, {172, 91}, {172, 137}},
            {{172, 91}, {186, 86}, {199.5, 84}, {199.5, 140.5}, {172, 137}},
            {{199.5, 84}, {213, 86}, {227, 91}, {227, 137}, {199.5, 140.5}},
            {{227, 91}, {241, 100}, {253, 117}, {255, 132}, {227, 137}},
        };
        b.material = {1, 0.6, 0.8, 0.3, 0.005};
        b.nazwa = "spadochronTNT";
        b.nosiciel = true;
        b.zapalaZaczepPartnera = true;
        return b;
    }();
    return o;
}

// The first call builds every kind listed. The pointers stay valid because they point to the
// statics; a new kind has to be added here to be found through this list.
const std::vector<const OpisBalonu*>& Balony::rodzaje() {
    static const std::vector<const OpisBalonu*> n = {
        &zielony_powiazany(), &zolty_powiazany(), &fioletowy_powiazany(), &niebieski(),  &bomb(),
        &misiek(),            &misiek_chelm(),    &zielony_lecacy(),      &spadochron(), &spadochron_TNT()};
    return n;
}

// A clip's name goes to the prefixes and a still picture's to the textures: the plain parachute
// yields the prefix "spadochron_", the green balloon the texture "balon_zielony". The bomb balloon
// adds a second texture for its own hook.
ZasobyGry Balony::zasoby(const OpisBalonu& o) {
    ZasobyGry z;
    (o.fpsKlipu > 0 ? z.prefiksy : z.tekstury).push_back(o.tekstura);
    if (!o.teksturaZaczepu.empty()) z.tekstury.push_back(o.teksturaZaczepu);
    // An empty list stands for the common balloon sound, so a kind's own sounds replace it and are
    // not added to it.
    z.dzwieki = o.dzwiekiUderzen.empty() ? std::vector<std::string>{DZWIEK_UDERZENIA} : o.dzwiekiUderzen;
    return z;
}

void Balony::sprawdzPartnera(const OpisBalonu& opis, int id, int idPartnera, std::size_t ilePunktow) {
    // The rope count matters for parabola ropes alone; a chain or a hanging rope needs one point.
    // A parachute tied to a partner with one point needs 2, so it throws and names points 0 to 1.
    // Spare points are accepted.
    const std::size_t potrzebne = opis.lina == OpisBalonu::Lina::Parabola ? opis.iloscLin : 1;
    if (ilePunktow >= potrzebne) return;
    throw std::invalid_argument(opis.rodzaj + " " + std::to_string(id) + " ties its ropes to hook points 0 to " +
                                std::to_string(potrzebne - 1) + " of element " + std::to_string(idPartnera) +
                                ", which has " + std::to_string(ilePunktow));
}
