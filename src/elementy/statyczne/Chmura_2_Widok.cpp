#include "elementy/statyczne/Chmura_2_Widok.h"

Chmura_2_Widok::Chmura_2_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                               std::uint32_t warstwa, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika("chmura_2");
    typ = "dynamiczna";
}
