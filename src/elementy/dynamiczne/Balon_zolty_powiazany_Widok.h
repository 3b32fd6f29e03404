/*
 * Builds the view half from the yellow description, the same object that the physics half reads.
 */
#pragma once

#include "elementy/dynamiczne/Balon_powiazany_Widok.h"

// The yellow tied balloon.
class Balon_zolty_powiazany_Widok : public Balon_powiazany_Widok {
public:
    Balon_zolty_powiazany_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                   std::int32_t idObiektPowiazany = -1)
        : Balon_powiazany_Widok(Balony::zolty_powiazany(), id, posX, posY, kat, skala, warstwa, idObiektPowiazany) {}
};
