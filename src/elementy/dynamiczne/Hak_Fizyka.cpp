/*
 * Builds the hook's body and hangs it from its partner by a chain it owns. The chain exists only
 * after powiazObiekty has been given a partner, and the body must be in a space by then.
 */
#include "elementy/dynamiczne/Hak_Fizyka.h"

#include "elementy/dynamiczne/Hak.h"
#include "platform/physics/Space.h"

#include <stdexcept>
#include <string>

Hak_Fizyka::Hak_Fizyka(platform::physics::Space&, SimulationWorker* simulationWorker, int id, double posX,
                       double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = 20;
    wys = 40;
    materialKsztaltow = {0.1, 0.6, 0.8, 2.2, 0.005};
    // Two convex pieces that share the edge from (15, 22) to (1, 6).
    polygony = {
        {cpv(8, 39.5), cpv(15, 37), cpv(15, 22), cpv(1, 6), cpv(3.5, 30)},
        {cpv(15, 22), cpv(19, 10), cpv(16, 3), cpv(11, 1), cpv(4, 2), cpv(1, 6)},
    };
    nazwa = "Hak";
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
    ustawPunktyZaczepu(Hak::PUNKTY);
}

void Hak_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) {
    Przeszkoda_Fizyka::powiazObiekty(partner);
    if (!partner) return;
    platform::physics::Space* space = body.space();
    if (!space) throw std::logic_error("hook " + std::to_string(id) + " is tied before its body is in a space");
    // Goes before the chain, which is attached to the partner's point 0: that index must already
    // mean the point set here.
    partner->ustawPunktyZaczepu(Hak::PUNKTY_PARTNERA);
    lancuch = std::make_unique<Lancuch_Fizyka>(simulationWorker, *space, this, partner, Hak::ZACZEP_LANCUCHA,
                                               Hak::ZACZEP_PARTNERA);
}

void Hak_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    // An untied hook has no chain, so there is nothing to put back.
    if (lancuch && space) lancuch->resetElementow(*space);
}
