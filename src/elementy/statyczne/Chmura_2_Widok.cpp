/*
 * Sets up the cloud's picture, layer and type; the last constructor argument is ignored.
 */
#include "elementy/statyczne/Chmura_2_Widok.h"

namespace {

constexpr const char* TEKSTURA = "chmura_2";

}  // namespace

ZasobyGry Chmura_2_Widok::zasoby() { return {.tekstury = {TEKSTURA}}; }

Chmura_2_Widok::Chmura_2_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                               std::uint32_t warstwa, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika(TEKSTURA);
    // The physics half uses a different string for the same cloud, "przeszkoda-dynamiczna".
    typ = "dynamiczna";
}
