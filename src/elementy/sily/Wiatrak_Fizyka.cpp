/*
 * Builds the fan's housing and, on each update, turns every moving element's position into the
 * fan's own frame, tests it against the corridor and applies an impulse that weakens with
 * distance.
 */
#include "elementy/sily/Wiatrak_Fizyka.h"

#include "elementy/Przeszkoda_Fizyka.h"

#include <cmath>
#include <numbers>

Wiatrak_Fizyka::Wiatrak_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y)
    : Sila_Fizyka(simulationWorker, id, x, y) {
    nazwa = "wiatrak";
    szer = 65;
    wys = 80;
    polygony = {
        {cpv(43, 1.5), cpv(28, 1), cpv(6, 19), cpv(2, 34), cpv(8, 65), cpv(63, 47), cpv(62, 27), cpv(54, 10.5)},
        {cpv(47, 75), cpv(59, 61), cpv(63, 47), cpv(8, 65), cpv(20, 76), cpv(32, 79)},
        {cpv(17, 5), cpv(6, 19), cpv(28, 1)},
        {cpv(3, 52), cpv(8, 65), cpv(2, 34)},
    };
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
}

void Wiatrak_Fizyka::update() {
    if (!przeszkody) {
        return;
    }
    pozWiatraka = body.position();
    kierunekX = std::cos(rotation);
    kierunekY = std::sin(rotation);
    // Half a turn makes local +x the blowing direction. At rotation 0 an element 100 px to the
    // left has ex = -100 and c = -1, so lokalnyX = 100.
    kat = rotation - std::numbers::pi;
    const double c = std::cos(kat), s = std::sin(kat);
    for (const auto& element : *przeszkody) {
        // The type alone decides here; unlike in the slowing field, the ball is not singled out by
        // name.
        if (element->typ != "dynamiczna" && element->typ != "przeszkoda-dynamiczna") {
            continue;
        }
        pozObiektu = element->body.position();
        const double ex = pozObiektu.x - pozWiatraka.x, ey = pozObiektu.y - pozWiatraka.y;
        lokalnyX = ex * c + ey * s;
        lokalnyY = -ex * s + ey * c;
        if (!(lokalnyX > -ZA_WIATRAKIEM && lokalnyX < ZASIEG && lokalnyY > -POLOWA_SZEROKOSCI &&
              lokalnyY < POLOWA_SZEROKOSCI)) {
            continue;
        }
        odleglosc = std::sqrt(lokalnyX * lokalnyX + lokalnyY * lokalnyY);
        // The minus sign reverses the facing direction: at 100 px moc is -(300 - 100) / 4 = -50,
        // so at rotation 0 the impulse is (-50, 0).
        moc = -(ZASIEG - odleglosc) / 4;
        impulsWiatraka = cpv(kierunekX * moc, kierunekY * moc);
        element->body.applyImpulseAtWorldPoint(impulsWiatraka, pozObiektu);
    }
}
