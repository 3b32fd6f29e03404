/*
 * Builds the view half from the same blue description as the physics half, so picture, hook and
 * outline agree.
 */
#pragma once

#include "elementy/dynamiczne/Balon_powiazany_Widok.h"

// The blue tied balloon.
class Balon_niebieski_Widok : public Balon_powiazany_Widok {
public:
    Balon_niebieski_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                   std::int32_t idObiektPowiazany = -1)
        : Balon_powiazany_Widok(Balony::niebieski(), id, posX, posY, kat, skala, warstwa, idObiektPowiazany) {}
};
