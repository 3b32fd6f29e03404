/*
 * Moves a kinematic smoke cloud by setting its position and scale directly in update, without
 * forces. The constructor adds the body to the space itself, so no later step has to.
 */
#include "elementy/dynamiczne/ChmuraKomin_Fizyka.h"

#include "elementy/statyczne/Komin.h"
#include "platform/physics/Space.h"

ChmuraKomin_Fizyka::ChmuraKomin_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id,
                                       double posX, double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = 110;
    wys = 75;
    materialKsztaltow = {0.2, 0.8, 0.38, 0.9, 0.005};
    // Three slabs of the puff's outline.
    polygony = {
        {{5.0, 43.3}, {16.1, 24.3}, {38.3, 10.8}, {38.3, 64.8}, {27.2, 67.0}, {16.1, 63.7}, {5.0, 44.7}},
        {{38.3, 10.8}, {49.4, 5.6}, {60.6, 5.6}, {71.7, 10.8}, {71.7, 64.8}, {60.6, 72.3}, {49.4, 72.3}, {38.3, 64.8}},
        {{71.7, 10.8}, {93.9, 24.3}, {105.0, 43.3}, {105.0, 44.7}, {93.9, 63.7}, {82.8, 67.0}, {71.7, 64.8}},
    };
    nazwa = "chmuraKomin";
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    skalujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
    space.add(body);
    // The cloud starts upright: the angle is 0 here whatever kat was passed.
    polozenieIKat(posX, posY, 0.0);
}

void ChmuraKomin_Fizyka::update() {
    cpVect p = body.position();
    // y points down, so rising lowers it: with posY at 700 the cloud restarts once y is below
    // -300.
    if (p.y < posY - WYSOKOSC_POWROTU) {
        p.y = posY;
        skaluj(Komin::SKALA_DYMU);
    }
    p.y -= 6.0 * skala;
    // The limit is tested before growing, so the final scale can pass 1 a little: 0.95 becomes
    // 1.045 and then stays.
    if (skala < 1.0) skala *= 1.1;
    skaluj(skala);
    body.setPosition(p);
}

void ChmuraKomin_Fizyka::reset(platform::physics::Space& space) {
    skaluj(SKALA_PO_RESECIE);
    Przeszkoda_Fizyka::reset(space);
}
