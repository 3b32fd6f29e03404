#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Zaczepy_start.h"

#include <cstdint>

// View half of a start hinge: its picture, turned about the point drawn at
// the pin. Hits are silent.
class Zaczep_start_Widok : public Przeszkoda_Widok {
public:
    Zaczep_start_Widok(const OpisZaczepuStartowego& opis, std::int32_t id, double posX, double posY, double kat,
                       double skala, std::uint32_t warstwa, std::int32_t idObiektPowiazany);

    const OpisZaczepuStartowego& opis;
};
