#pragma once

#include "core/ZasobyGry.h"
#include "math/Wek2.h"

#include <chipmunk/chipmunk.h>

#include <string>
#include <vector>

// One kind of static scenery, as both halves build it: picture, picture box,
// convex pieces (picture pixels, origin at the box's top-left, y down),
// label and hook points.
struct OpisScenografii {
    std::string rodzaj;    // kind name, as "Chmura_1"
    std::string tekstura;  // the view's picture
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
    std::string nazwa;
    std::vector<Wek2> pktZaczepu;  // both halves; empty: PunktyZaczepu::DOMYSLNY
    Wek2 przesuniecieDlaGrafiki;   // hook-picture offset, view only
    std::string teksturaZaczepu;  // empty: the base's "zaczep"
};

// Every static scenery kind: clouds, pipes, anchors, the ladder and the sun,
// all in package statyczne.
class Scenografia {
public:
    static const std::vector<OpisScenografii>& rodzaje();
    // Null when `rodzaj` is not scenery.
    static const OpisScenografii* znajdz(const std::string& rodzaj);
    // What the kind's view asks for: its picture and hook picture.
    static ZasobyGry zasoby(const OpisScenografii& opis);
};
