#pragma once

#include "platform/physics/Material.h"

#include <chipmunk/chipmunk.h>

#include <string>
#include <vector>

// One balloon kind as both halves build it: picture, picture box, convex
// pieces (picture pixels, origin at the box's top-left, y down), material and
// lift. Its hook points are in PunktyZaczepu.
struct OpisBalonu {
    std::string rodzaj;    // kind name, as "Balon_zielony_powiazany"
    std::string tekstura;  // the view's picture
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
    platform::physics::Material material;
    // Upward speed the lift gives per frame (the lift per unit of mass).
    double silaWyporu = 0.0;
    // Share of the rope's weight that the lift carries besides the balloon.
    double udzialSznurka = 0.0;
    // Where the lift acts: this far right of the centre of mass, in board
    // axes (so a balloon with an offset turns against its rope).
    double ramieWyporu = 0.0;
    // Rotation given to the partner's hook picture (radians).
    double obrotZaczepuPartnera = 0.0;
};

// The balloon family.
class Balony {
public:
    static const OpisBalonu& zielony_powiazany();
    static const OpisBalonu& zolty_powiazany();
    static const OpisBalonu& fioletowy_powiazany();
    static const OpisBalonu& niebieski();

    static constexpr const char* DZWIEK_UDERZENIA = "22130319_balon";
};
