#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/statyczne/Scenografia.h"

// View of a static scenery kind: its picture, "statyk", and for the anchors
// and the ladder their hook point and hook picture. The partner id is not
// kept: scenery is never tied to a partner.
class Scenografia_Widok : public Przeszkoda_Widok {
public:
    Scenografia_Widok(const OpisScenografii& opis, std::int32_t id, double posX, double posY, double kat, double skala,
                      std::uint32_t warstwa, std::int32_t idObiektPowiazany = -1);

    const OpisScenografii& opis;
};
