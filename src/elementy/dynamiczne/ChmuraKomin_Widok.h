#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"

#include <cstdint>

// View of a chimney's smoke: the puff, moved and scaled by position frames.
class ChmuraKomin_Widok : public Przeszkoda_Widok {
public:
    ChmuraKomin_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                      std::int32_t idObiektPowiazany = -1);
    // The asset names it asks for.
    static ZasobyGry zasoby();
};
