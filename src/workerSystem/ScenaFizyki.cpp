/*
 * Runs a board's physics for the worker. utworzElementy builds and links the elements, startGry
 * fires their actions, and each update steps the space, updates the forces and sends the
 * positions; contacts come back through onKolizja. The scene owns elements and forces in
 * przeszkody and sily, while the space works on their bodies. A reset therefore makes a new space
 * and puts the same objects back, with porzadek_ carrying the body order across. Failures of
 * single elements are reported through simulationWorker_ and the rest goes on.
 */
#include "workerSystem/ScenaFizyki.h"

#include "elementy/KontrolaPrzeszkod.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/dynamiczne/Pilka_Fizyka.h"
#include "math/Konwersja.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/OcenaKontaktu.h"
#include "workerSystem/SimulationWorker.h"

#include <exception>
#include <set>
#include <stdexcept>

using platform::physics::Body;
using platform::physics::BodyType;
using platform::physics::Space;

ScenaFizyki::ScenaFizyki(SimulationWorker& simulationWorker) : simulationWorker_(simulationWorker) {
    // The anchor needs its body before nowaPrzestrzen adds it to the first space.
    kotwica_.build(BodyType::Static);
    nowaPrzestrzen();
}

ScenaFizyki::~ScenaFizyki() {
    // Forces go before elements because each holds a pointer to przeszkody. The space is a member
    // and outlives this body, so it still exists while theirs are destroyed.
    sily.clear();
    deformatory.clear();
    przeszkody.clear();
}

std::string ScenaFizyki::toString() const { return "[ScenaFizyki gravity 0,600]"; }

double ScenaFizyki::wartoscBezwzgledna(double v) { return Konwersja::wartoscBezwzgledna(v); }

void ScenaFizyki::nowaPrzestrzen() {
    auto nowa = std::make_unique<Space>(grawitacja, SOLVER);
    Space::Subscription kontakty =
        nowa->setContactListener(typKolizji, typKolizji, [this](Body& a, Body& b) { onKolizja(a, b); });
    space_ = std::move(nowa);  // the old space takes everything out as it goes
    sluchaczKolizji_ = std::move(kontakty);
    // The anchor is reused by each new space and can join only once the old one has let go of it.
    space_->add(kotwica_);
}

void ScenaFizyki::wyczyscScene() {
    // The order is emptied before the bodies it refers to are destroyed.
    porzadek_.clear();
    sily.clear();
    deformatory.clear();
    przeszkody.clear();
    nowaPrzestrzen();
    // zapiszPozycje sends these even when it meets no ball, so old values would otherwise reach
    // the next board's messages.
    predkoscPilkiX = 0.0;
    predkoscPilkiY = 0.0;
}

void ScenaFizyki::utworzElementy(const std::vector<RekordPrzeszkody>& rekordy) {
    // The main side's check of the same records: what it would refuse is left out.
    const std::vector<KontrolaPrzeszkod::Odrzucona> odrzucone = KontrolaPrzeszkod::sprawdz(rekordy);
    auto nastepna = odrzucone.begin();
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        // Both lists are walked together, which needs the rejections in rising indeks order, one
        // per record. With rejections at 1 and 3 of four records, 0 and 2 are built.
        if (nastepna != odrzucone.end() && nastepna->indeks == i) {
            simulationWorker_.sendError((nastepna++)->powod);
            continue;
        }
        utworzPrzeszkode(rekordy[i]);
    }
    // Linking waits until all elements exist, since a partner may come later in the records.
    powiazPrzeszkody();
    space_->order(porzadek_);
}

void ScenaFizyki::utworzPrzeszkode(const RekordPrzeszkody& r) {
    try {
        const auto& fabryka = RejestrFizyki::instance().przeszkody.znajdz(r.klasa + std::string(RejestrFizyki::SUFIKS));
        std::unique_ptr<Przeszkoda_Fizyka> element =
            fabryka(*space_, &simulationWorker_, r.id, r.posX, r.posY, r.posRot, r.skala, r.warstwa, r.idObiektPowiazany);
        if (r.dodatkowaAkcja) {
            element->dodatkowaAkcja = true;
            element->dodatkowaWartoscX = r.dodatkowaWartoscX;
            element->dodatkowaWartoscY = r.dodatkowaWartoscY;
        }
        element->polozenieIKat(r.posX, r.posY, r.posRot);
        element->body.setCollisionType(typKolizji);
        space_->add(element->body);
        element->scenaFizyki = this;
        // Ownership moves to the list last: after a throw in an earlier step the local pointer
        // destroys the element, and the list never holds a half-built one.
        przeszkody.push_back(std::move(element));
    } catch (const std::exception& e) {
        // The element is dropped whole; the rest of the board is built.
        simulationWorker_.sendError(e.what());
    }
}

void ScenaFizyki::powiazPrzeszkody() {
    // An element whose link fails leaves the scene, and so does every element
    // tied to it, since each may hold its partner: no half-tied board remains.
    std::set<int> odrzucone;
    for (const auto& element : przeszkody) {
        // Ids of 0 and below mean no partner, so the element with id 0 cannot be named as one.
        if (element->idObiektPowiazany <= 0) {
            continue;
        }
        try {
            // The argument is null when no element has that id, for instance because the partner's
            // record was refused.
            element->powiazObiekty(znajdzPrzeszkode(element->idObiektPowiazany));
        } catch (const std::exception& e) {
            simulationWorker_.sendError(e.what());
            odrzucone.insert(element->id);
        }
    }
    if (odrzucone.empty()) {
        return;
    }
    // Repeats until a pass adds nothing, because a tie may point forward in the list. With
    // elements 3, 7, 5, where 3 is tied to 7, 7 to 5, and 5 has failed, the first pass adds 7, the
    // second adds 3 and the third ends the loop.
    for (bool dalej = true; dalej;) {
        dalej = false;
        for (const auto& element : przeszkody) {
            if (odrzucone.count(element->idObiektPowiazany) && odrzucone.insert(element->id).second) {
                dalej = true;
            }
        }
    }
    // What stays forgets the partners that leave (a carrier links its explosive back to itself).
    for (const auto& element : przeszkody) {
        // This must come before the erase, as it reads the id of a partner that is about to be
        // destroyed.
        if (element->obiektPowiazany && odrzucone.count(element->obiektPowiazany->id)) element->obiektPowiazany = nullptr;
    }
    std::erase_if(przeszkody, [&](const auto& element) { return odrzucone.count(element->id) > 0; });
}

Przeszkoda_Fizyka* ScenaFizyki::znajdzPrzeszkode(int id) const {
    for (const auto& element : przeszkody) {
        if (element->id == id) {
            return element.get();
        }
    }
    return nullptr;
}

void ScenaFizyki::startGry() {
    // The order is taken again because forces may have joined since the board was built.
    space_->order(porzadek_);
    odpalWszystkieAkcje();
}

void ScenaFizyki::odpalWszystkieAkcje() {
    for (const auto& element : przeszkody) {
        element->odpalAkcje();
    }
}

void ScenaFizyki::update() {
    // Contacts are handled inside the step, so hits and spring messages of a frame precede its
    // positions.
    space_->step(CZAS_KLATKI);
    for (auto& [id, s] : sily) {
        s->update();
    }
    zapiszPozycje();
    simulationWorker_.sendRecord(MessageType::POSITIONS);
}

void ScenaFizyki::zapiszPozycje() {
    platform::ByteBuffer& bufor = simulationWorker_.positionBytes();
    bufor.clear();
    bufor.writeShort(0);  // the count, written once the walk is done
    iloscDoWyslania = 0;
    const auto& bodies = space_->bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The cast gives null for a body whose owner is not an element, and such bodies are left
        // out of the message.
        auto* wlasciciel = dynamic_cast<Przeszkoda_Fizyka*>(Obiekt_Fizyczny::zCiala(*bodies[i]));
        if (!wlasciciel || wlasciciel->typ == "sila" || wlasciciel->typ == "statyk") {
            continue;
        }
        if (wlasciciel->typ == "przeszkoda-dynamiczna") {
            // Runs before the pose is read, so whatever it changes on the body goes out in this
            // frame.
            wlasciciel->update();
        }
        const Body& cialo = wlasciciel->body;
        const cpVect p = cialo.position();
        bufor.writeInt(wlasciciel->id);
        bufor.writeFloat(static_cast<float>(p.x));
        bufor.writeFloat(static_cast<float>(p.y));
        bufor.writeFloat(static_cast<float>(cialo.angle()));
        bufor.writeFloat(static_cast<float>(wlasciciel->skala));
        const cpVect v = cialo.velocity();
        if (wlasciciel->id == 0) {
            predkoscPilkiX = v.x;
            predkoscPilkiY = v.y;
        }
        // Until the next walk these keep the velocity after this step, so contacts in the
        // following step find the speed from before it.
        wlasciciel->predkoscUderzeniaX = v.x;
        wlasciciel->predkoscUderzeniaY = v.y;
        ++iloscDoWyslania;
    }
    // The ball's velocity closes the message even if no element with id 0 was met; the last known
    // values are then repeated.
    bufor.writeFloat(static_cast<float>(predkoscPilkiX));
    bufor.writeFloat(static_cast<float>(predkoscPilkiY));
    const std::size_t koniec = bufor.position();
    bufor.setPosition(0);
    bufor.writeShort(iloscDoWyslania);
    // Filling in the count moved the write position to the front, so it is put back behind the
    // last float.
    bufor.setPosition(koniec);
}

void ScenaFizyki::resetujScene() {
    // Sent before the work starts, so errors raised by the reset follow this message.
    simulationWorker_.sendToMain(MessageType::RESET_DONE);
    nowaPrzestrzen();
    resetujPrzeszkody();
    resetujSily();
    // Comes last, when elements and forces are back in the new space.
    space_->reenter(porzadek_);
}

void ScenaFizyki::resetujPrzeszkody() {
    for (const auto& element : przeszkody) {
        // The type is read before the reset and used again after it, so both decisions rest on the
        // same value.
        const BodyType typCiala = element->body.type();
        if (typCiala == BodyType::Static) {
            space_->add(element->body);
            continue;
        }
        // A failed reset is reported on its own; a dynamic element's damage is cleared all the same.
        try {
            element->reset(*space_);
        } catch (const std::exception& e) {
            simulationWorker_.sendError(e.what());
        }
        if (typCiala == BodyType::Dynamic) {
            element->resetHitow();
        }
    }
    // A second pass, so that linked elements are handled only after each element has had its own
    // reset.
    for (const auto& element : przeszkody) {
        if (element->body.type() == BodyType::Dynamic && element->typ == "przeszkoda-dynamiczna") {
            try {
                element->resetElementowPowiazanych(space_.get());
            } catch (const std::exception& e) {
                simulationWorker_.sendError(e.what());
            }
        }
    }
}

void ScenaFizyki::resetujSily() {
    try {
        for (auto& [id, s] : sily) {
            // A force without shapes was never added to the space and has nothing to put back.
            if (s->maKsztalty()) {
                space_->add(s->body);
            }
            s->resetujDeformatory();
        }
    } catch (const std::exception& e) {
        simulationWorker_.sendError(e.what());
    }
}

// Unlike in utworzPrzeszkode, a failure here is passed on to the caller, and sily is then
// unchanged.
void ScenaFizyki::utworzSila(int id, const std::string& klasa, double x, double y) {
    const auto& fabryka = RejestrFizyki::instance().sily.znajdz(klasa + std::string(RejestrFizyki::SUFIKS));
    std::unique_ptr<Sila_Fizyka> s = fabryka(&simulationWorker_, static_cast<unsigned>(id), x, y);
    if (s->maKsztalty()) {
        s->polozenieIKat(x, y, 0.0);
        s->body.setCollisionType(typKolizji);
        space_->add(s->body);
    } else {
        // Without shapes the body stays out of the space, and the pose lives in these fields
        // alone.
        s->x = x;
        s->y = y;
        s->rotation = 0.0;
    }
    s->przeszkody = &przeszkody;
    s->scenaFizyki = this;
    // A force already stored under this id is replaced and destroyed.
    sily[id] = std::move(s);
}

Sila_Fizyka& ScenaFizyki::sila(int id) {
    const auto found = sily.find(id);
    if (found == sily.end()) {
        throw std::out_of_range("no placed force with id " + std::to_string(id));
    }
    return *found->second;
}

void ScenaFizyki::usunSila(int id) {
    // An unknown id throws here, before anything has changed. The body must leave the order and
    // the space before erase destroys the force.
    porzadek_.forget(sila(id).body);
    sila(id).usunCialo();
    sily.erase(id);
}

void ScenaFizyki::updateSila(int id, double x, double y, double rotation) {
    Sila_Fizyka& s = sila(id);
    // The pose goes to the body and to the fields, so forces with and without shapes are both
    // covered.
    s.polozenieIKat(x, y, rotation);
    s.x = x;
    s.y = y;
    s.rotation = rotation;
}

Przeszkoda_Fizyka& ScenaFizyki::pilka() {
    if (przeszkody.empty()) {
        throw std::out_of_range("the board has no ball");
    }
    // The ball is found by position, not by id, so its record has to be the first one built.
    return *przeszkody.front();
}

void ScenaFizyki::upuscPilke(double y) {
    Przeszkoda_Fizyka& p = pilka();
    p.polozenieIKat(258, y, 0);
    // Positive y points down, so the ball starts with a downward speed instead of from rest.
    p.velocity(0, 220);
}

void ScenaFizyki::odbijPilke() {
    // The cast guards against a first element of another class, which has no odbij of this kind to
    // call.
    auto* p = dynamic_cast<Pilka_Fizyka*>(&pilka());
    if (!p) {
        throw std::logic_error("the first element is not the ball");
    }
    p->odbij();
}

void ScenaFizyki::onKolizja(Body& a, Body& b) {
    Obiekt_Fizyczny* kolidujacy1 = Obiekt_Fizyczny::zCiala(a);
    Obiekt_Fizyczny* kolidujacy2 = Obiekt_Fizyczny::zCiala(b);
    if (!kolidujacy1 || !kolidujacy2) {
        return;
    }
    // One body below the board is enough to ignore the contact, for damage and for springs alike.
    if (OcenaKontaktu::ponizejPlanszy(*kolidujacy1, wysOkna) || OcenaKontaktu::ponizejPlanszy(*kolidujacy2, wysOkna)) {
        return;
    }
    const double sila = OcenaKontaktu::silaUderzenia(*kolidujacy1, *kolidujacy2);
    for (Obiekt_Fizyczny* strona : {kolidujacy1, kolidujacy2}) {
        // Both sides are given the same strength, and a value equal to the threshold does no
        // damage.
        if (OcenaKontaktu::przyjmujeUderzenia(*strona) && sila > OcenaKontaktu::PROG_UDERZENIA) {
            if (auto* element = dynamic_cast<Przeszkoda_Fizyka*>(strona)) {
                element->takeHit(sila);
            }
        }
    }
    auto sprezyna = [this](Obiekt_Fizyczny* s, Obiekt_Fizyczny* inny) {
        auto* spring = dynamic_cast<Sila_Fizyka*>(s);
        if (!spring) {
            return false;
        }
        spring->odbij(inny->body);
        simulationWorker_.sendToMain(MessageType::SPRING_BOUNCE, {static_cast<double>(spring->id)});
        return true;
    };
    // The spring acts whatever the strength of the blow. When both bodies are springs, only the
    // first one bounces the other.
    if (kolidujacy1->nazwa == "sprezyna") {
        sprezyna(kolidujacy1, kolidujacy2);
    } else if (kolidujacy2->nazwa == "sprezyna") {
        sprezyna(kolidujacy2, kolidujacy1);
    }
}
