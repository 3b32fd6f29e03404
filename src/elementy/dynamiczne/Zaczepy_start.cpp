/*
 * Holds the two hinge descriptions that the physics and view halves share. Each is built on the
 * first call and then returned by reference, so callers may keep references and pointers to it.
 */
#include "elementy/dynamiczne/Zaczepy_start.h"

const OpisZaczepuStartowego& Zaczepy_start::lewy() {
    // The outline is split into convex pieces that meet along shared edges, since a Chipmunk
    // polygon is convex. A moved corner must move in each piece that lists it.
    static const OpisZaczepuStartowego o{
        .rodzaj = "Zaczep_start_L",
        .tekstura = "zawias_L",
        .przesuniecieOsi = -17,
        .szer = 43,
        .wys = 24,
        .polygony = {{cpv(13, 1), cpv(6, 5), cpv(5, 19), cpv(20, 19), cpv(19, 5)},
                     {cpv(12, 23), cpv(20, 19), cpv(5, 19)},
                     {cpv(2, 12), cpv(5, 19), cpv(6, 5)},
                     {cpv(19, 5), cpv(20, 19), cpv(47, 19), cpv(49, 12), cpv(46, 5)}},
    };
    return o;
}

const OpisZaczepuStartowego& Zaczepy_start::prawy() {
    static const OpisZaczepuStartowego o{
        .rodzaj = "Zaczep_start_P",
        .tekstura = "zawias_P",
        .przesuniecieOsi = 17,
        .szer = 77,
        .wys = 23,
        .polygony = {{cpv(55, 19), cpv(57, 11), cpv(54, 5), cpv(47, 1), cpv(39, 5), cpv(39, 18), cpv(47, 22)},
                     {cpv(39, 18), cpv(39, 5), cpv(12, 5), cpv(10, 12), cpv(12, 18)}},
    };
    return o;
}

const std::vector<const OpisZaczepuStartowego*>& Zaczepy_start::rodzaje() {
    // Points at the same objects that lewy() and prawy() return, not at copies.
    static const std::vector<const OpisZaczepuStartowego*> r = {&lewy(), &prawy()};
    return r;
}

ZasobyGry Zaczepy_start::zasoby(const OpisZaczepuStartowego& o) { return {.tekstury = {o.tekstura}}; }
