/*
 * Sets up the hinge's picture and moves its pivot from the centre to the drawn pin.
 */
#include "elementy/dynamiczne/Zaczep_start_Widok.h"

Zaczep_start_Widok::Zaczep_start_Widok(const OpisZaczepuStartowego& opis, std::int32_t id, double posX, double posY,
                                       double kat, double skala, std::uint32_t warstwa,
                                       std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    setIdObiektPowiazany(idObiektPowiazany);
    _grafika(opis.tekstura);
    typ = "przeszkoda-dynamiczna";
    // Needs the picture loaded for its width: 60 wide with an offset of -17 puts the pivot at 13.
    grafika->setPivot(static_cast<float>(grafika->width() / 2 + opis.przesuniecieOsi), grafika->height() / 2);
}
