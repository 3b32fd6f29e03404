#pragma once

#include "elementy/Przeszkoda_Widok.h"

#include <cstdint>
#include <string>

// The picture of one rope piece (parabola and dangling ropes), moved by the
// positions frames under its link's id. Its colour text picks the picture:
// "brazowy" brown, "zolty" yellow, anything else blue, the same picture as
// the rope's connectors, so eyes and connectors read as one cord.
class Oczko_zielonego_lancucha_Widok : public Przeszkoda_Widok {
public:
    Oczko_zielonego_lancucha_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                                   std::uint32_t warstwa, std::int32_t idObiektPowiazany = -1,
                                   const std::string& kolor = "zolty");

    // The rope picture of a colour text.
    static const char* teksturaKoloru(const std::string& kolor);
};
