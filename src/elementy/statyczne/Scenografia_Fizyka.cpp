/*
 * Copies a scenery kind's size, pieces and label into the inherited fields, then centres and
 * scales the pieces before the static body is created, so both steps must stay ahead of it.
 */
#include "elementy/statyczne/Scenografia_Fizyka.h"


Scenografia_Fizyka::Scenografia_Fizyka(const OpisScenografii& opis, platform::physics::Space&,
                                       SimulationWorker* simulationWorker, int id, double posX, double posY, double kat,
                                       double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    polygony = opis.polygony;
    nazwa = opis.nazwa;
    typ = "statyk";
    // An empty list leaves the hook points as the base set them.
    if (!opis.pktZaczepu.empty()) ustawPunktyZaczepu(opis.pktZaczepu);
    wysrodkujPolygony();
    skalujPolygony();
    utworzCialo(platform::physics::BodyType::Static);
}
