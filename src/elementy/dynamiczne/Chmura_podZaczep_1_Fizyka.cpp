/*
 * Hangs a dynamic cloud from one partner point by two fixed-length joints. Their cloud ends are
 * 100 px apart, so hook and cloud points form a rigid triangle, which keeps the cloud from turning
 * freely at the end of its lines. The body must be in a space before tying; a reset reuses the
 * same joints.
 */
#include "elementy/dynamiczne/Chmura_podZaczep_1_Fizyka.h"

#include "elementy/dynamiczne/Chmura_podZaczep_1.h"
#include "platform/physics/Space.h"

#include <stdexcept>
#include <string>

using platform::physics::Joint;

Chmura_podZaczep_1_Fizyka::Chmura_podZaczep_1_Fizyka(platform::physics::Space&, SimulationWorker* simulationWorker,
                                                     int id, double posX, double posY, double kat, double skala, int,
                                                     int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = 135;
    wys = 80;
    materialKsztaltow = {1.0, 0.6, 0.8, 0.5, 0.005};
    // Chipmunk's polygon shapes are convex, so the outline is cut in three; the neighbours share
    // the edges (119, 39)-(118, 72) and (25, 23)-(67, 9).
    polygony = {
        {cpv(4, 62), cpv(18, 73), cpv(118, 72), cpv(119, 39), cpv(101, 24), cpv(67, 9), cpv(25, 23), cpv(6, 43)},
        {cpv(129, 48), cpv(119, 39), cpv(118, 72), cpv(128, 64)},
        {cpv(25, 23), cpv(67, 9), cpv(53, 4), cpv(43, 4), cpv(33, 10)},
    };
    nazwa = "chmuraZaczep";
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
}

void Chmura_podZaczep_1_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) {
    Przeszkoda_Fizyka::powiazObiekty(partner);
    if (!partner) return;
    platform::physics::Space* space = body.space();
    if (!space) throw std::logic_error("cloud " + std::to_string(id) + " is tied before its body is in a space");
    const cpVect a = partner->punktZaczepu(Chmura_podZaczep_1::ZACZEP_PARTNERA);
    const cpVect p1 = cpv(Chmura_podZaczep_1::P1.x, Chmura_podZaczep_1::P1.y);
    const cpVect p2 = cpv(Chmura_podZaczep_1::P2.x, Chmura_podZaczep_1::P2.y);
    // The pose at tying fixes the lengths. With the hook 100 px straight above the centre of an
    // unturned cloud at scale 1, d1 is hypot(52, 114), about 125.3, and d2 is hypot(48, 114),
    // about 123.7.
    const double d1 = odlegloscZaczepow(*partner, *this, a, p1);
    const double d2 = odlegloscZaczepow(*partner, *this, a, p2);
    joint = Joint::distance(partner->body, body, a, p1, d1, d1);
    joint2 = Joint::distance(partner->body, body, a, p2, d2, d2);
    space->add(*joint);
    space->add(*joint2);
}

// The scene has put the body back into the new space already: it is added
// only if it is not there, never twice.
void Chmura_podZaczep_1_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    if (!space) return;
    // The start pose comes back before the joints do, so their fixed lengths fit again.
    zatrzymajNaStarcie();
    if (!space->contains(body)) space->add(body);
    for (Joint* j : {joint.get(), joint2.get()}) {
        if (j) space->add(*j);
    }
}
