/*
 * Keeps a rope's picture in step with the elements it joins. Connectors live in one of two states:
 * laid on the layer and listed in laczniki, or taken off and kept in zerwaneLaczniki with their
 * ownership in zdjete_. A break moves a connector from the first to the second, and the repair
 * after a reset moves them all back. Eyes have to be entered before connectors, which find them by
 * index.
 */
#include "elementy/dynamiczne/Lina_Widok.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/grafiki/PekniecieLiny.h"
#include "interfaces/IPlanszaWidokow.h"
#include "math/Katy.h"
#include "platform/tween/Juggler.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

Lina_Widok::Lina_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2)
    : plansza(plansza), obiekt1(obiekt1), obiekt2(obiekt2) {
    if (!obiekt1) throw std::invalid_argument("rope: no owner");
}

// The delayed repair captures this, so it must not outlive the rope.
Lina_Widok::~Lina_Widok() { platform::Juggler::main().removeDelayedCall(naprawa_); }

PozaStartowa Lina_Widok::poza(const Przeszkoda_Widok& e) { return {e.posX, e.posY, e.posRot}; }

Wek2 Lina_Widok::punktZaczepu(const Przeszkoda_Widok& e, unsigned nr) { return e.punktZaczepu(nr); }

void Lina_Widok::przyjmijUklad(const UkladLiny& uklad) {
    for (const UkladLiny::Ogniwo& o : uklad.ogniwa) plansza.sprawdzIdOgniwa(o.id);
    dlugoscMax = uklad.odstepMax;
}

void Lina_Widok::wpiszOgniwo(Przeszkoda_Widok& oczko) {
    plansza.dodajOgniwo(oczko.id, oczko);
    // The position in oczka has to equal the link's index in the layout, because cialo() looks
    // eyes up by it.
    oczka.push_back(&oczko);
}

Przeszkoda_Widok* Lina_Widok::cialo(const UkladLiny::Koniec& k) const {
    switch (k.cialo) {
        case UkladLiny::Koniec::Cialo::Wlasciciel:
            return obiekt1;
        case UkladLiny::Koniec::Cialo::Partner:
            return obiekt2;
        case UkladLiny::Koniec::Cialo::Ogniwo:
            break;
    }
    return oczka.at(k.ogniwo);
}

platform::Sprite& Lina_Widok::warstwa() { return plansza.warstwaLinPlanszy(); }

void Lina_Widok::ustawLaczniki() {
    for (Lacznik_Widok* l : laczniki) {
        l->uloz();
        l->zapiszSpoczynek();
    }
}

void Lina_Widok::update() {
    for (Lacznik_Widok* l : laczniki) l->uloz();
}

void Lina_Widok::usunJointsa(std::int32_t a, std::int32_t b) {
    // The order of a and b matters: a connector from 5 to 7 is not found by (7, 5). No match is
    // normal, for instance when the connector is already off.
    const auto it = std::find_if(laczniki.begin(), laczniki.end(),
                                 [&](const Lacznik_Widok* l) { return l->cialo1->id == a && l->cialo2->id == b; });
    if (it == laczniki.end()) return;
    // The pointer is copied first, as erase() invalidates the iterator.
    Lacznik_Widok* lacznik = *it;
    laczniki.erase(it);
    platform::Sprite& w = warstwa();
    // zdjete_ and zerwaneLaczniki grow together; naprawSznurek() pairs them by index.
    zdjete_.push_back(w.removeChild(lacznik));
    zerwaneLaczniki.push_back(lacznik);
    auto pekniecie = std::make_unique<PekniecieLiny>();
    pekniecie->setScale(2.0f);
    pekniecie->animuj();
    pekniecie->setPosition(lacznik->x(), lacznik->y());
    w.addChild(std::move(pekniecie));
}

void Lina_Widok::puscElement(const Przeszkoda_Widok& element) {
    // The ids are collected first because usunJointsa() erases from laczniki, which would break
    // the loop over it. Two connectors with the same ids give two entries, and each call takes one
    // off.
    std::vector<std::pair<std::int32_t, std::int32_t>> pary;
    for (const Lacznik_Widok* l : laczniki) {
        if (l->cialo1 == &element || l->cialo2 == &element) pary.emplace_back(l->cialo1->id, l->cialo2->id);
    }
    for (const auto& [a, b] : pary) usunJointsa(a, b);
}

void Lina_Widok::resetujSznurek() {
    platform::Juggler& j = platform::Juggler::main();
    for (Lacznik_Widok* l : laczniki) {
        j.tween(*l, CZAS_POWROTU)
            .x(static_cast<float>(l->posX))
            .y(static_cast<float>(l->posY))
            .rotation(static_cast<float>(Katy::krotszaDroga(l->rotation(), l->posRot)))
            .scaleY(static_cast<float>(l->skalaStartowa))
            .onComplete([this] { naprawSznurek(); });
    }
    // With no live connector there is no tween to finish, so a timer starts the repair. Removing
    // the earlier timer keeps repeated resets from queuing several.
    if (laczniki.empty() && !zerwaneLaczniki.empty()) {
        j.removeDelayedCall(naprawa_);
        naprawa_ = j.delayedCall(CZAS_POWROTU, [this] { naprawSznurek(); }, *obiekt1);
    }
}

void Lina_Widok::naprawSznurek() {
    platform::Sprite& w = warstwa();
    for (std::size_t i = 0; i < zerwaneLaczniki.size(); ++i) {
        Lacznik_Widok* l = zerwaneLaczniki[i];
        w.addChildAt(std::move(zdjete_[i]), w.numChildren());
        l->setPosition(static_cast<float>(l->posX), static_cast<float>(l->posY));
        l->setRotation(static_cast<float>(l->posRot));
        l->setScaleY(static_cast<float>(l->skalaStartowa));
        // Returned connectors go to the end of the list: if the second of three broke, the order
        // becomes first, third, second.
        laczniki.push_back(l);
    }
    zerwaneLaczniki.clear();
    zdjete_.clear();
    // Lays all connectors from the current poses, which replaces the rest pose just set wherever
    // the elements are elsewhere.
    update();
}

void Lina_Widok::pokazUkryj() {
    // The partner may be null, and then the owner alone decides.
    if (obiekt1->visible() || (obiekt2 && obiekt2->visible())) {
        pokaz();
    } else {
        ukryj();
    }
}

void Lina_Widok::pokaz() {
    for (Przeszkoda_Widok* o : oczka) o->setVisible(true);
    for (Lacznik_Widok* l : laczniki) l->setVisible(true);
}

void Lina_Widok::ukryj() {
    for (Przeszkoda_Widok* o : oczka) o->setVisible(false);
    for (Lacznik_Widok* l : laczniki) l->setVisible(false);
}

double Lina_Widok::rozciagniecie() const {
    // Starting from 0 keeps slack connectors from giving a negative result: with dlugoscMax 12,
    // lengths 10 and 15 give 3.
    double r = 0.0;
    for (const Lacznik_Widok* l : laczniki) r = std::max(r, l->dlugosc() - dlugoscMax);
    return r;
}

void Lina_Widok::usun() {
    for (Lacznik_Widok* l : laczniki) l->destroy();
    // Dropping the pointers keeps a later update() or pokaz() from reaching destroyed connectors.
    laczniki.clear();
}
