/*
 * Puts one fixed picture on the given layer through the base view; the tied object's id is
 * ignored.
 */
#include "elementy/dynamiczne/Oczko_lancucha_Widok.h"

Oczko_lancucha_Widok::Oczko_lancucha_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                                           std::uint32_t warstwa, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika(TEKSTURA);
    typ = "noHit";
}
