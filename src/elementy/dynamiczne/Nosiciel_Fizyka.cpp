#include "elementy/dynamiczne/Nosiciel_Fizyka.h"

#include "elementy/dynamiczne/Lancuch_Fizyka.h"
#include "elementy/dynamiczne/Skrzynka_Fizyka.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"
#include "elementy/dynamiczne/Sznurek_Fizyka.h"
#include "platform/physics/Space.h"
#include "workerSystem/ScenaFizyki.h"

#include <stdexcept>

Nosiciel_Fizyka::Nosiciel_Fizyka(const OpisBalonu& opis, platform::physics::Space& space,
                                 SimulationWorker* simulationWorker, int id, double posX, double posY, double kat,
                                 double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), opis(opis), silaWyporu(cpv(0, -opis.silaWyporu)) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = opis.szer;
    wys = opis.wys;
    materialKsztaltow = opis.material;
    polygony = opis.polygony;
    nazwa = opis.nazwa;
    material = opis.rodzajMaterialu;
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Dynamic);
    ustawPunktyZaczepu(opis.pktZaczepu);
    // Laid out from the start pose given here: the scene places the body
    // and puts it into the space only after this constructor.
    if (opis.lina == OpisBalonu::Lina::Zwisajaca) liny.push_back(std::make_unique<Sznurek_Fizyka>(simulationWorker, space, this));
    ustawWypor();
}

void Nosiciel_Fizyka::powiazObiekty(Przeszkoda_Fizyka* partner) {
    Przeszkoda_Fizyka::powiazObiekty(partner);
    if (!partner || opis.lina == OpisBalonu::Lina::Zwisajaca) return;
    platform::physics::Space* space = body.space();
    if (!space) throw std::logic_error(opis.rodzaj + " " + std::to_string(id) + " is tied before its body is in a space");
    Balony::sprawdzPartnera(opis, id, partner->id, partner->pktZaczepu.size());
    const auto* wybuchowy = dynamic_cast<const Skrzynka_Fizyka*>(partner);
    niesieWybuchowy_ = opis.nosiciel && wybuchowy && wybuchowy->opis.wybuch;
    if (niesieWybuchowy_) partner->obiektPowiazany = this;
    if (opis.lina == OpisBalonu::Lina::Lancuch) {
        liny.push_back(std::make_unique<Lancuch_Fizyka>(simulationWorker, *space, this, partner));
    } else {
        for (unsigned nr = 0; nr < opis.iloscLin; ++nr) {
            auto sznurek = std::make_unique<SznurekParabolaBalony_Fizyka>(simulationWorker, *space, this, partner, nr, nr);
            sznurki_.push_back(sznurek.get());
            liny.push_back(std::move(sznurek));
        }
    }
    ustawWypor();
}

void Nosiciel_Fizyka::ustawWypor() {
    masaCalkowita = masa;
    if (obiektPowiazany) masaCalkowita += opis.udzialPartnera * obiektPowiazany->masa;
    for (const auto& lina : liny) masaCalkowita += opis.udzialSznurka * lina->ciezarCalego();
    impulsWyporu = cpvmult(silaWyporu, masaCalkowita);
}

// The frame's lift reaches the body over the next STEP's simulated time: the
// same impulse, taken in by the solver with the ropes and contacts that hold
// the carrier, where an impulse between steps would first carry it away from
// them (its end joint stretched, a bounce off the ceiling it presses on).
void Nosiciel_Fizyka::update() {
    const cpVect srodek = body.localToWorld(body.centroid());
    punktPrzylozenia = cpv(srodek.x + opis.ramieWyporu, srodek.y);
    body.applyImpulseOver(impulsWyporu, punktPrzylozenia, ScenaFizyki::CZAS_KLATKI);
}

// Each STEP takes the lift given before it: the first one's comes with START.
void Nosiciel_Fizyka::odpalAkcje() {
    Przeszkoda_Fizyka::odpalAkcje();
    update();
}

void Nosiciel_Fizyka::resetElementowPowiazanych(platform::physics::Space* space) {
    if (!space) return;
    for (const auto& lina : liny) lina->resetElementow(*space);
}

void Nosiciel_Fizyka::odetnijSznurki() {
    if (!niesieWybuchowy_) return;
    for (SznurekParabolaBalony_Fizyka* sznurek : sznurki_) sznurek->odetnijKoniec();
}

void Nosiciel_Fizyka::usun() {
    Przeszkoda_Fizyka::usun();
    for (SznurekParabolaBalony_Fizyka* sznurek : sznurki_) sznurek->usun();
}
