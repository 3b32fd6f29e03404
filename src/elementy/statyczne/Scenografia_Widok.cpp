/*
 * Fills the inherited view fields from a scenery kind's description, replacing the base's hook
 * points and hook picture only where the description supplies its own.
 */
#include "elementy/statyczne/Scenografia_Widok.h"

// The member `opis` is a reference, so the description must outlive the view.
Scenografia_Widok::Scenografia_Widok(const OpisScenografii& opis, std::int32_t id, double posX, double posY, double kat,
                                     double skala, std::uint32_t warstwa, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    _grafika(opis.tekstura);
    typ = "statyk";
    if (!opis.pktZaczepu.empty()) pktZaczepu = opis.pktZaczepu;
    przesuniecieDlaGrafiki = opis.przesuniecieDlaGrafiki;
    if (!opis.teksturaZaczepu.empty()) {
        teksturaZaczepu = opis.teksturaZaczepu;
    }
}
