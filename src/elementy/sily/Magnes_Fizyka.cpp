/*
 * Damps steel elements near a magnet and pushes them with an impulse on each update. Positions are
 * turned into the magnet's frame, where lokalnyX runs along the lane and lokalnyY across it.
 */
#include "elementy/sily/Magnes_Fizyka.h"

#include "elementy/Przeszkoda_Fizyka.h"

#include <cmath>

Magnes_Fizyka::Magnes_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y)
    : Sila_Fizyka(simulationWorker, id, x, y) {
    nazwa = "magnes";
}

void Magnes_Fizyka::update() {
    if (!przeszkody) {
        return;
    }
    osX = std::cos(rotation + 1.5708);
    osY = std::sin(rotation + 1.5708);
    kierunekX = -std::sin(rotation);
    kierunekY = std::cos(rotation);
    for (const auto& element : *przeszkody) {
        if (element->material != "stal") {
            continue;
        }
        platform::physics::Body& cialo = element->body;
        const cpVect poz = cialo.position();
        pozX = poz.x;
        pozY = poz.y;
        dx = x - pozX;
        dy = y - pozY;
        // At rotation 0 the axis is (0, 1): an element 50 below the centre has lokalnyX 50 and
        // lokalnyY 0, so it is in the lane and gets (0, 500). One 50 to the right has lokalnyY -50
        // and is pulled with (-75, 0).
        lokalnyX = (pozX - x) * osX + (pozY - y) * osY;
        lokalnyY = -(pozX - x) * osY + (pozY - y) * osX;
        odleglosc = std::sqrt(lokalnyX * lokalnyX + lokalnyY * lokalnyY);
        if (!(odleglosc < r)) {
            continue;
        }
        punktImpulsu = poz;
        if (lokalnyY > -20 && lokalnyY < 20 && lokalnyX > -10) {
            cialo.setVelocity(cpvmult(cialo.velocity(), TLUMIENIE_PASA));
            impulsMagnesu = cpv(kierunekX * IMPULS_PASA, kierunekY * IMPULS_PASA);
        } else {
            cialo.setVelocity(cpvmult(cialo.velocity(), TLUMIENIE_PRZYCIAGANIA));
            impulsMagnesu = cpv(SILA_PRZYCIAGANIA * dx, SILA_PRZYCIAGANIA * dy);
        }
        cialo.applyImpulseAtWorldPoint(impulsMagnesu, punktImpulsu);
    }
}
