/*
 * Builds the picture of a carrier and fans every rope call out to the ropes in liny. Ropes arrive
 * by one of two paths: a tied carrier makes them in powiazObiekty once its partner is known, while
 * a free one waits for the stage, because only then can the board and its rope layer be found.
 * liny only borrows its pointers; tied ropes are owned by wlasne_, the dangling one by the layer.
 * Until a rope exists, the forwarding calls do nothing.
 */
#include "elementy/dynamiczne/Nosiciel_Widok.h"

#include "core/Tekstury.h"
#include "elementy/dynamiczne/Lancuch_Widok.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Widok.h"
#include "elementy/dynamiczne/Sznurek_Widok.h"
#include "interfaces/IPlanszaWidokow.h"
#include "platform/display/MovieClip.h"

#include <cmath>
#include <stdexcept>

Nosiciel_Widok::Nosiciel_Widok(const OpisBalonu& opis, std::int32_t id, double posX, double posY, double kat,
                               double skala, std::uint32_t warstwa, std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    const bool wolny = opis.lina == OpisBalonu::Lina::Zwisajaca;
    if (!wolny) setIdObiektPowiazany(idObiektPowiazany);  // the free balloon is never tied
    // An empty sound list in the record falls back to the common balloon sound, so the list is
    // never left empty here.
    dzwiekiUderzen = opis.dzwiekiUderzen.empty() ? std::vector<std::string>{Balony::DZWIEK_UDERZENIA}
                                                 : opis.dzwiekiUderzen;
    if (!opis.teksturaZaczepu.empty()) teksturaZaczepu = opis.teksturaZaczepu;
    if (opis.fpsKlipu > 0) {
        // Put on the animation clock by the board only while an attempt runs.
        auto klip = std::make_unique<platform::MovieClip>(klatki(opis.tekstura), static_cast<float>(opis.fpsKlipu));
        klip->setPivot(klip->width() / 2, klip->height() / 2);
        // Half the diagonal of the clip, the circle around its corners: a 60 x 80 clip gives 50.
        promien = std::sqrt(klip->width() * klip->width() + klip->height() * klip->height()) / 2.0;
        grafika = addChild(std::move(klip));
        animowana = true;
    } else {
        _grafika(opis.tekstura);
    }
    typ = "przeszkoda-dynamiczna";
    przesuniecieDlaGrafiki = opis.przesuniecieDlaGrafiki;
    pktZaczepu = opis.pktZaczepu;
    if (wolny) {
        naScenie_ = addEventListener(platform::events::addedToStage, [this](platform::Event&) {
            // One-shot: without this, each later return to the stage would hang another rope.
            removeEventListener(naScenie_);
            IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
            if (!plansza) return;
            liny.push_back(plansza->warstwaLinPlanszy().addChild(std::make_unique<Sznurek_Widok>(*plansza, this)));
        });
    }
}

void Nosiciel_Widok::powiazObiekty(Przeszkoda_Widok* partner) {
    Przeszkoda_Widok::powiazObiekty(partner);
    if (!partner || opis.lina == OpisBalonu::Lina::Zwisajaca) return;
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    if (!plansza) throw std::logic_error(opis.rodzaj + " " + std::to_string(id) + " is tied off the board");
    // The partner is checked before its hook picture is switched on or any rope is laid.
    Balony::sprawdzPartnera(opis, id, partner->id, partner->pktZaczepu.size());
    partner->wlaczZaczep(0, opis.kolorZaczepuPartnera);
    if (opis.obrotZaczepuPartnera != 0) partner->obrocZaczep(opis.obrotZaczepuPartnera);
    if (opis.lina == OpisBalonu::Lina::Lancuch) {
        wlasne_.push_back(std::make_unique<Lancuch_Widok>(*plansza, this, partner));
    } else {
        for (unsigned nr = 0; nr < opis.iloscLin; ++nr)
            wlasne_.push_back(std::make_unique<SznurekParabolaBalony_Widok>(*plansza, this, partner, nr, nr, opis.kolorLiny));
    }
    // Walks the whole of wlasne_, so each rope is listed once as long as the carrier is tied once.
    for (const auto& lina : wlasne_) liny.push_back(lina.get());
}

void Nosiciel_Widok::update() {
    for (Lina_Widok* lina : liny) lina->update();
}

void Nosiciel_Widok::pokazUkryj() {
    if (!opis.pokazujeLine) return;
    for (Lina_Widok* lina : liny) lina->pokazUkryj();
}

void Nosiciel_Widok::pokaz() {
    if (!opis.pokazujeLine) return;
    for (Lina_Widok* lina : liny) lina->pokaz();
}

void Nosiciel_Widok::usunJointsa(int a, int b) {
    for (Lina_Widok* lina : liny) lina->usunJointsa(a, b);
}

void Nosiciel_Widok::resetElementowPowiazanych() {
    for (Lina_Widok* lina : liny) lina->resetujSznurek();
    if (opis.zapalaZaczepPartnera && obiektPowiazany) obiektPowiazany->zapalZaczep();
}

void Nosiciel_Widok::usun() {
    for (Lina_Widok* lina : liny) lina->usun();
    // Drops only the borrowed pointers, so later calls reach no rope; the ropes in wlasne_ live on
    // until the view goes.
    liny.clear();
}
