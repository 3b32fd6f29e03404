/*
 * Sets up the smoke's picture and layer; the partner id is accepted but ignored, and no motion is
 * computed here.
 */
#include "elementy/dynamiczne/ChmuraKomin_Widok.h"

namespace {

constexpr const char* TEKSTURA = "chmuraKomin";

}  // namespace

ZasobyGry ChmuraKomin_Widok::zasoby() { return {.tekstury = {TEKSTURA}}; }

ChmuraKomin_Widok::ChmuraKomin_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                                     std::uint32_t warstwa, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika(TEKSTURA);
    typ = "przeszkoda-dynamiczna";
}
