#pragma once

#include "core/ZasobyGry.h"

#include <chipmunk/chipmunk.h>

#include <string>
#include <vector>

// One start hinge kind as both halves build it. Polygons in picture pixels,
// origin at the picture box's top-left, y down; the knuckle's pieces first,
// the bar's last. The body's origin, the box's centre, is the pin, drawn
// `przesuniecieOsi` px right of the picture's centre, at half its height.
struct OpisZaczepuStartowego {
    std::string rodzaj;    // kind name, as "Zaczep_start_L"
    std::string tekstura;  // the view's picture
    double przesuniecieOsi = 0.0;
    // Physics twin.
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
};

// The two start hinges.
class Zaczepy_start {
public:
    static const OpisZaczepuStartowego& lewy();
    static const OpisZaczepuStartowego& prawy();
    static const std::vector<const OpisZaczepuStartowego*>& rodzaje();
    // What the kind's view asks for: its picture.
    static ZasobyGry zasoby(const OpisZaczepuStartowego& opis);
};
