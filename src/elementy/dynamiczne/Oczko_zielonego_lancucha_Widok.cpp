/*
 * Turns a colour text into a picture name and shows that picture on the given layer.
 */
#include "elementy/dynamiczne/Oczko_zielonego_lancucha_Widok.h"

Oczko_zielonego_lancucha_Widok::Oczko_zielonego_lancucha_Widok(std::int32_t id, double posX, double posY, double kat,
                                                               double skala, std::uint32_t warstwa, std::int32_t,
                                                               const std::string& kolor)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika(teksturaKoloru(kolor));
    typ = "noHit";
}

// The match is exact, so an empty or differently spelled text also ends in blue. The names are
// literals and stay valid.
const char* Oczko_zielonego_lancucha_Widok::teksturaKoloru(const std::string& kolor) {
    if (kolor == "brazowy") return "lacznik_brazowy";
    if (kolor == "zolty") return "lacznik_zolty";
    return "lacznik_niebieski";
}
