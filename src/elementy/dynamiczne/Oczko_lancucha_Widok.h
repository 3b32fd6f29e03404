#pragma once

#include "elementy/Przeszkoda_Widok.h"

#include <cstdint>

// The picture of one chain link, moved by the positions frames under its
// link's id.
class Oczko_lancucha_Widok : public Przeszkoda_Widok {
public:
    static constexpr const char* TEKSTURA = "oczko_lancucha";

    Oczko_lancucha_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                         std::int32_t idObiektPowiazany = -1);
};
