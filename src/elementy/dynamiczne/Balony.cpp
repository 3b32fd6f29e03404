#include "elementy/dynamiczne/Balony.h"

#include <numbers>

namespace {

using Polygony = std::vector<std::vector<cpVect>>;

// The knot, the upper right, the upper left and the lower middle of the
// green, yellow and purple balloons.
const Polygony& owalny() {
    static const Polygony p = {
        {{30, 81}, {28, 75}, {19, 75}, {17, 81}},
        {{40, 9}, {27, 1}, {20, 1}, {2, 41}, {6, 61}, {39, 65}, {45, 47}, {46, 24}},
        {{8, 8}, {2, 24}, {2, 41}, {20, 1}},
        {{28, 75}, {39, 65}, {6, 61}, {19, 75}},
    };
    return p;
}

OpisBalonu powiazany(std::string rodzaj, std::string tekstura) {
    OpisBalonu o;
    o.rodzaj = std::move(rodzaj);
    o.tekstura = std::move(tekstura);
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
        b.udzialSznurka = 1.0 / 3.0;
        b.obrotZaczepuPartnera = std::numbers::pi;
        return b;
    }();
    return o;
}
