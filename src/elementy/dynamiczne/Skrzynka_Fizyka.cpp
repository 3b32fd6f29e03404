#include "elementy/dynamiczne/Skrzynka_Fizyka.h"

#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"
#include "workerSystem/SimulationWorker.h"

Skrzynka_Fizyka::Skrzynka_Fizyka(const OpisSkrzynki& opis, platform::physics::Space&,
                                 SimulationWorker* simulationWorker, int id, double posX, double posY, double kat,
                                 double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), opis(opis) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    wytrzymalosc = opis.wytrzymalosc;
    materialKsztaltow = opis.materialKsztaltow;
    polygony = opis.polygony;
    nazwa = opis.nazwa;
    material = opis.material;
    typ = "dynamiczna";
    zniszczalny = opis.zniszczalny;
    if (!opis.pktZaczepu.empty()) {
        pktZaczepu.clear();
        for (const Wek2& p : opis.pktZaczepu) pktZaczepu.push_back(cpv(p.x, p.y));
    }
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
}

void Skrzynka_Fizyka::boom() {
    if (!opis.wybuch) {
        Przeszkoda_Fizyka::boom();
        return;
    }
    odrzuc(*opis.wybuch);
    zniszcz();
}

// Velocities, not impulses: light and heavy bodies leave alike. Bodies out of
// the space (destroyed earlier) take the velocity to no effect. Inside a step
// the velocities are taken at once and given once the engine step is over,
// before the cut and the crate's leaving, which wait for then too: the solver
// never throws a carrier while its ropes still hold the crate.
void Skrzynka_Fizyka::odrzuc(const Wybuch& wybuch) {
    if (!scenaFizyki) return;
    const cpVect srodek = body.position();
    platform::physics::Space& space = scenaFizyki->space();
    for (const auto& element : scenaFizyki->przeszkody) {
        if (element.get() == this || element->body.type() != platform::physics::BodyType::Dynamic) continue;
        const cpVect od = cpvsub(element->body.position(), srodek);
        const double d = cpvlength(od);
        if (d > 0.0001 && d < wybuch.promien) {
            const cpVect v = cpvmult(od, wybuch.wspolczynnik * (wybuch.promien - d) / d);
            space.postStep([cialo = &element->body, v] { cialo->setVelocity(v); });
        }
    }
}

void Skrzynka_Fizyka::zniszcz() {
    if (obiektPowiazany) obiektPowiazany->odetnijSznurki();
    usunCialo();
    simulationWorker->sendToMain(MessageType::DESTROYED, {static_cast<double>(id)});
}
