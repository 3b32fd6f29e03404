/*
 * Builds a steel beam's body from its OpisBelki and ties it to a partner with two fixed-length
 * joints. The constructor ignores the space it is given, so the body has to be in one before
 * powiazObiekty, which takes the space from the body. The joints are made once and owned here; a
 * reset only hands them to the new space.
 */
#include "elementy/dynamiczne/Belka_Fizyka.h"

#include "platform/physics/Space.h"

#include <stdexcept>
#include <string>

using platform::physics::Joint;

Belka_Fizyka::Belka_Fizyka(const OpisBelki& opis, platform::physics::Space&, SimulationWorker* simulationWorker,
                           int id, double posX, double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), opis(opis) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    material = Belki::MATERIAL;
    materialKsztaltow = {0.1, 0.6, 0.8, 0.9, 0.005};
    polygony = opis.polygony;
    nazwa = opis.nazwa;
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
    ustawPunktyZaczepu(opis.pktZaczepuFizyki);
}

void Belka_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) {
    Przeszkoda_Fizyka::powiazObiekty(partner);
    if (!partner) return;
    platform::physics::Space* space = body.space();
    if (!space) throw std::logic_error("beam " + std::to_string(id) + " is tied before its body is in a space");
    const cpVect wlasny1 = punktZaczepu(0), wlasny2 = punktZaczepu(1);
    // The long beam holds partner points 0 and 1, the short one points 2 and 1.
    const cpVect partnera1 = partner->punktZaczepu(opis.zaczepPartneraJointu1), partnera2 = partner->punktZaczepu(1);
    const double d1 = odlegloscZaczepow(*this, *partner, wlasny1, partnera1);
    const double d2 = opis.drugiJointWlasnejDlugosci ? odlegloscZaczepow(*this, *partner, wlasny2, partnera2) : d1;
    // Minimum and maximum are the same number, so the joint neither slackens nor stretches.
    joint = Joint::distance(body, partner->body, wlasny1, partnera1, d1, d1);
    joint2 = Joint::distance(body, partner->body, wlasny2, partnera2, d2, d2);
    space->add(*joint);
    space->add(*joint2);
}

void Belka_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    // Ids of 0 and below, such as the default -1, mean no partner.
    if (idObiektPowiazany <= 0 || !space) return;
    for (Joint* j : {joint.get(), joint2.get()}) {
        if (j) space->add(*j);
    }
}
