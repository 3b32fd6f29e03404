#pragma once

#include "elementy/dynamiczne/Nosiciel_Widok.h"

// View half of a tied balloon: its picture, the partner's hook picture and
// the drawing of its one rope.
class Balon_powiazany_Widok : public Nosiciel_Widok {
public:
    using Nosiciel_Widok::Nosiciel_Widok;
};
