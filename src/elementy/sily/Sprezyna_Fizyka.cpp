#include "elementy/sily/Sprezyna_Fizyka.h"

#include <cmath>
#include <numbers>

Sprezyna_Fizyka::Sprezyna_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y)
    : Sila_Fizyka(simulationWorker, id, x, y) {
    nazwa = "sprezyna";
    szer = 119;
    wys = 59;
    polygony = {
        {cpv(105, 33), cpv(60, 38), cpv(60, 42), cpv(105, 37)},
        {cpv(60, 42), cpv(60, 38), cpv(13, 32), cpv(13, 36)},
    };
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
}

void Sprezyna_Fizyka::odbij(platform::physics::Body& inne) {
    // Scenery and other forces stay put: the engine would keep a velocity
    // given to a static or kinematic body and carry what touches it along.
    if (inne.type() != platform::physics::BodyType::Dynamic) return;
    const double a = body.angle() - std::numbers::pi / 2;
    wektorOdbicia = cpv(std::cos(a) * moc, std::sin(a) * moc);
    wektorOdbicia = cpvmult(cpvnormalize(wektorOdbicia), SZYBKOSC_ODBICIA);
    inne.setVelocity(wektorOdbicia);
}
