#pragma once

#include "math/Wek2.h"

// Hook points: where ropes, chains, cables and joints attach, in the
// element's own frame (pixels from the picture's centre, y down, never
// scaled, turned with the element). Each kind's list is in its family's
// table, read by both halves, so a rope laid out on either side starts and
// ends at the same points; a kind without a list has the one point DOMYSLNY.
class PunktyZaczepu {
public:
    static constexpr Wek2 DOMYSLNY{0, -30};
};
