#pragma once

#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"

// Physics half of a tied balloon: a carrier that holds its partner on one
// sagging rope from its hook point 0 to the partner's, its lift sized by its
// own mass (the blue one's with a third of its rope).
class Balon_powiazany_Fizyka : public Nosiciel_Fizyka {
public:
    using Nosiciel_Fizyka::Nosiciel_Fizyka;

    // The rope, once the balloon is tied; null before.
    SznurekParabolaBalony_Fizyka* sznurek() const {
        return liny.empty() ? nullptr : static_cast<SznurekParabolaBalony_Fizyka*>(liny.front().get());
    }
};
