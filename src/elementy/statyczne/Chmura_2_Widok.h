#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"

#include <cstdint>

// View of the bobbing cloud: moved by position frames like a loose body,
// with no per-frame work of its own and silent hits.
class Chmura_2_Widok : public Przeszkoda_Widok {
public:
    Chmura_2_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                   std::int32_t idObiektPowiazany = -1);
    // The asset names it asks for.
    static ZasobyGry zasoby();
};
