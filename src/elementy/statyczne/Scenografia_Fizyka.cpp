#include "elementy/statyczne/Scenografia_Fizyka.h"

#include "elementy/PunktyZaczepu.h"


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
    ustawPunktyZaczepu(PunktyZaczepu::rodzaju(opis.rodzaj));
    wysrodkujPolygony();
    skalujPolygony();
    utworzCialo(platform::physics::BodyType::Static);
}
