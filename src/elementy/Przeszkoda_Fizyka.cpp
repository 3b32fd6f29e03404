/*
 * Supplies the default behaviour of an element's body in the worker. Hits pass through takeHit,
 * which either reports HIT or hands a destructible body to boom, which reports DESTROYED. The pose
 * stored by the constructor is the one reset returns to; damage is cleared separately, by
 * resetHitow. Both scaling methods share odwrotnoscSkali, the reciprocal of the scale last
 * applied.
 */
#include "elementy/Przeszkoda_Fizyka.h"

#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <stdexcept>
#include <string>

Przeszkoda_Fizyka::Przeszkoda_Fizyka(SimulationWorker* simulationWorker, int id, double x, double y, double rotation,
                                     double skala)
    : Obiekt_Fizyczny(simulationWorker), id(id), skala(1.0 * skala), posX(x), posY(y), posRot(rotation) {
    typ = "przeszkoda";
}

void Przeszkoda_Fizyka::takeHit(double sila) {
    if (zniszczalny) {
        obrazenia += sila;
        // With the default limit of 50, hits of 30 and 25 send HIT and then, at 55, only
        // DESTROYED. Damage drops far below the limit before boom runs, so the next hits do not
        // destroy the body again.
        if (obrazenia >= wytrzymalosc) {
            obrazenia = -10000.0;
            boom();
            return;
        }
    }
    simulationWorker->sendToMain(MessageType::HIT, {static_cast<double>(id), sila});
}

void Przeszkoda_Fizyka::boom() {
    usunCialo();
    simulationWorker->sendToMain(MessageType::DESTROYED, {static_cast<double>(id)});
}

void Przeszkoda_Fizyka::resetHitow() {
    obrazenia = 0.0;
    predkoscUderzeniaX = 0.0;
    predkoscUderzeniaY = 0.0;
}

void Przeszkoda_Fizyka::reset(platform::physics::Space& space) {
    // The body leaves its space first, because Chipmunk does not accept a body that already
    // belongs to one.
    usunCialo();
    zatrzymajNaStarcie();
    space.add(body);
}

void Przeszkoda_Fizyka::zatrzymajNaStarcie() {
    polozenieIKat(posX, posY, posRot);
    body.stop();
}

void Przeszkoda_Fizyka::odpalAkcje() {
    if (dodatkowaAkcja) {
        wykonajAkcje();
    }
}

void Przeszkoda_Fizyka::wykonajAkcje() { velocity(dodatkowaWartoscX, dodatkowaWartoscY); }

void Przeszkoda_Fizyka::resetElementowPowiazanych(platform::physics::Space*) {}

void Przeszkoda_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) { obiektPowiazany = partner; }

void Przeszkoda_Fizyka::skaluj(double nowaSkala) {
    skala = nowaSkala;
    // Multiplying by the old reciprocal replaces the previous scale instead of stacking on it: 2
    // and then 3 give 1 x 2 x 1 = 2, then 2 x 3 x 0.5 = 3. nowaSkala must not be 0, as its
    // reciprocal is kept for the next call.
    skalaKsztaltow_ *= nowaSkala * odwrotnoscSkali;
    skalujKsztalty(skalaKsztaltow_);
    odwrotnoscSkali = 1.0 / nowaSkala;
}

// With szer 40 and wys 20 the corner (0, 0) becomes (-20, -10). Each call shifts the vertices
// again, so a vertex list needs it exactly once.
void Przeszkoda_Fizyka::wysrodkujPolygony() {
    for (auto& polygon : polygony) {
        for (cpVect& v : polygon) {
            v.x -= szer / 2;
            v.y -= wys / 2;
        }
    }
}

void Przeszkoda_Fizyka::skalujPolygony() {
    const double f = skala * odwrotnoscSkali;
    for (auto& polygon : polygony) {
        for (cpVect& v : polygon) {
            v = cpvmult(v, f);
        }
    }
    odwrotnoscSkali = 1.0 / skala;
}


void Przeszkoda_Fizyka::ustawPunktyZaczepu(const std::vector<Wek2>& punkty) {
    // The default point goes too, so after an empty list punktZaczepu(0) throws.
    pktZaczepu.clear();
    for (const Wek2& p : punkty) {
        pktZaczepu.push_back(cpv(p.x, p.y));
    }
}

cpVect Przeszkoda_Fizyka::punktZaczepu(std::size_t nr) const {
    if (nr >= pktZaczepu.size()) {
        throw std::out_of_range("element " + std::to_string(id) + " has no hook point " + std::to_string(nr) +
                                " (it has " + std::to_string(pktZaczepu.size()) + ")");
    }
    return pktZaczepu[nr];
}

double Przeszkoda_Fizyka::odlegloscZaczepow(const Przeszkoda_Fizyka& a, const Przeszkoda_Fizyka& b, cpVect pa,
                                            cpVect pb) {
    return cpvdist(a.body.localToWorld(pa), b.body.localToWorld(pb));
}
