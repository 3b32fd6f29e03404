#pragma once

#include "core/ZasobyGry.h"
#include "math/Wek2.h"

#include <chipmunk/chipmunk.h>

#include <cstddef>
#include <string>
#include <vector>

// One steel beam kind as both halves build it. Polygons in picture pixels,
// origin at the picture box's top-left, y down; hook points from the
// picture's centre. The halves keep their own hook points: the short beam
// draws its second cable from a point 3 px left of the one its joint holds.
struct OpisBelki {
    std::string rodzaj;    // kind name, as "Belka_stalowa"
    std::string tekstura;  // the view's picture
    std::vector<Wek2> pktZaczepuWidoku;
    // Physics twin.
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
    std::string nazwa;
    std::vector<Wek2> pktZaczepuFizyki;
    // The partner's hook point that the first joint holds (the cables always
    // run to the partner's points 0 and 1).
    std::size_t zaczepPartneraJointu1 = 0;
    // The second joint keeps its own start length; otherwise the first's.
    bool drugiJointWlasnejDlugosci = false;
};

// The beam family.
class Belki {
public:
    static const OpisBelki& stalowa();
    static const OpisBelki& stalowa_krotka();
    static const std::vector<const OpisBelki*>& rodzaje();
    // What the kind's view asks for: picture and hit sounds.
    static ZasobyGry zasoby(const OpisBelki& opis);

    static constexpr const char* MATERIAL = "stal";
    static inline const std::vector<std::string> DZWIEKI_UDERZEN = {"Deep_Hit1", "Deep_Hit2", "Deep_Hit3",
                                                                    "Deep_Hit4"};
};
