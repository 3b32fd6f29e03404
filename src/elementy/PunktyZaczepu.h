#pragma once

#include "math/Wek2.h"

#include <string_view>
#include <vector>

// Hook points of every element kind: where ropes, chains, cables and joints
// attach, in the element's own frame (pixels from the picture's centre, y
// down, never scaled, turned with the element). Both halves of a kind read
// the same list, so a rope laid out on either side starts and ends at the
// same points.
class PunktyZaczepu {
public:
    // The list of a kind by its name ("Balon_zielony_powiazany"); a kind
    // without a list of its own has the one point (0, -30).
    static const std::vector<Wek2>& rodzaju(std::string_view rodzaj);
    static const std::vector<Wek2>& domyslne();
};
