/*
 * Describes a link as one rectangle and has the base class turn it into a dynamic body.
 */
#include "elementy/dynamiczne/Ogniwo_Fizyka.h"

Ogniwo_Fizyka::Ogniwo_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat,
                             double skala, int idObiektPowiazany, double szerOgniwa, double dlugoscOgniwa,
                             const platform::physics::Material& material, const std::string& typ)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala),
      szerOgniwa(szerOgniwa),
      dlugoscOgniwa(dlugoscOgniwa) {
    this->idObiektPowiazany = idObiektPowiazany;
    materialKsztaltow = material;
    nazwa = "oczkoLecace";
    this->typ = typ;
    // Size, material and outline must all be set before utworzCialo. Centring moves the corners of
    // a 9 x 12 link to ±4.5 and ±6.
    szer = szerOgniwa;
    wys = dlugoscOgniwa;
    polygony = {{cpv(0, 0), cpv(szer, 0), cpv(szer, wys), cpv(0, wys)}};
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
}
