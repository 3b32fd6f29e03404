/*
 * Builds a tied balloon's body from its kind's description, ropes it to a partner and pushes it
 * upward. The constructor makes the dynamic body; powiazObiekty needs that body in a space, makes
 * the rope and fixes the lift impulse, which update then applies.
 */
#include "elementy/dynamiczne/Balon_powiazany_Fizyka.h"

#include "elementy/PunktyZaczepu.h"
#include "platform/physics/Space.h"

#include <stdexcept>

Balon_powiazany_Fizyka::Balon_powiazany_Fizyka(const OpisBalonu& opis, platform::physics::Space&,
                                               SimulationWorker* simulationWorker, int id, double posX, double posY,
                                               double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), opis(opis), silaWyporu(cpv(0, -opis.silaWyporu)) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    materialKsztaltow = opis.material;
    polygony = opis.polygony;
    nazwa = "balon";
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
    ustawPunktyZaczepu(PunktyZaczepu::rodzaju(opis.rodzaj));
}

void Balon_powiazany_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) {
    Przeszkoda_Fizyka::powiazObiekty(partner);
    if (!partner) return;
    platform::physics::Space* space = body.space();
    if (!space) throw std::logic_error("balloon " + std::to_string(id) + " is tied before its body is in a space");
    sznurek = std::make_unique<SznurekParabolaBalony_Fizyka>(simulationWorker, *space, this, partner);
    // The lift is worked out once, here, from the masses at the time of tying. With the blue
    // kind's share of a third, a mass of 2 and a rope of 3 count as 2 + 1 = 3, so the impulse is
    // 33 * 3 = 99 upward.
    masaCalkowita = masa + opis.udzialSznurka * sznurek->ciezarCalego();
    impulsWyporu = cpvmult(silaWyporu, masaCalkowita);
}

void Balon_powiazany_Fizyka::update() {
    const cpVect srodek = body.localToWorld(body.centroid());
    // Off the centroid the push also turns the body: 0.9 to the right for the yellow kind,
    // straight through the centroid for the blue one.
    punktPrzylozenia = cpv(srodek.x + opis.ramieWyporu, srodek.y);
    body.applyImpulseAtWorldPoint(impulsWyporu, punktPrzylozenia);
}

void Balon_powiazany_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    if (sznurek && space) sznurek->resetElementow(*space);
}
