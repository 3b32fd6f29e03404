/*
 * Holds the beam descriptions as function-local statics, built on first call. They live until the
 * program ends, which lets Belka_Fizyka and Belka_Widok keep references to them instead of copies.
 */
#include "elementy/dynamiczne/Belki.h"

// The outline is two convex pieces sharing the edge from (1, 2) to (23.5, 6); the triangle fills
// the corner that the large piece leaves out.
const OpisBelki& Belki::stalowa() {
    static const OpisBelki o{
        .rodzaj = "Belka_stalowa",
        .tekstura = "belka_stalowa",
        .pktZaczepuWidoku = {Wek2(-10, -85), Wek2(5, -85)},
        .szer = 25,
        .wys = 190,
        .polygony = {{cpv(20, 190), cpv(23.5, 182), cpv(23.5, 6), cpv(1, 2), cpv(1, 190)},
                     {cpv(20, 2), cpv(1, 2), cpv(23.5, 6)}},
        .nazwa = "belka_stalowa",
        .pktZaczepuFizyki = {Wek2(-10, -85), Wek2(5, -85)},
        .zaczepPartneraJointu1 = 0,
        .drugiJointWlasnejDlugosci = false,
    };
    return o;
}

// The first joint holds partner point 2, so the partner needs at least three hook points, as in
// Hak::PUNKTY.
const OpisBelki& Belki::stalowa_krotka() {
    static const OpisBelki o{
        .rodzaj = "Belka_stalowa_krotka",
        .tekstura = "belka_stalowa_krotka",
        .pktZaczepuWidoku = {Wek2(-10, -55), Wek2(5, -55)},
        .szer = 25,
        .wys = 130,
        .polygony = {{cpv(20, 128), cpv(24, 122), cpv(24, 7), cpv(20, 3), cpv(2, 3), cpv(2, 128)}},
        .nazwa = "belka_stalowa_krotka",
        .pktZaczepuFizyki = {Wek2(-10, -55), Wek2(8, -55)},
        .zaczepPartneraJointu1 = 2,
        .drugiJointWlasnejDlugosci = true,
    };
    return o;
}

const std::vector<const OpisBelki*>& Belki::rodzaje() {
    static const std::vector<const OpisBelki*> r = {&stalowa(), &stalowa_krotka()};
    return r;
}

ZasobyGry Belki::zasoby(const OpisBelki& o) { return {.tekstury = {o.tekstura}, .dzwieki = DZWIEKI_UDERZEN}; }
