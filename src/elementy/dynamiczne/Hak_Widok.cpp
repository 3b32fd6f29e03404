/*
 * Draws the hook and passes the board's calls on to the chain drawing it owns. lancuch is null
 * until powiazObiekty gets a partner, so every forwarding method tests it first and does nothing
 * for an untied hook.
 */
#include "elementy/dynamiczne/Hak_Widok.h"

#include "elementy/DzwiekiUderzen.h"

#include "elementy/dynamiczne/Hak.h"
#include "interfaces/IPlanszaWidokow.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* TEKSTURA = "hak";

}  // namespace

ZasobyGry Hak_Widok::zasoby() { return {.tekstury = {TEKSTURA}, .dzwieki = DzwiekiUderzen::DREWNO}; }

Hak_Widok::Hak_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                     std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    dzwiekiUderzen = DzwiekiUderzen::DREWNO;
    setIdObiektPowiazany(idObiektPowiazany);
    _grafika(TEKSTURA);
    typ = "przeszkoda-dynamiczna";
    przesuniecieDlaGrafiki = Wek2(0, -5);
    katZaczepu = 0;
    // The same list as in the physics half, so an index means the same point in both.
    pktZaczepu = Hak::PUNKTY;
}

void Hak_Widok::powiazObiekty(Przeszkoda_Widok* partner) {
    Przeszkoda_Widok::powiazObiekty(partner);
    if (!partner) return;
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    if (!plansza) throw std::logic_error("hook " + std::to_string(id) + " is tied off the board");
    // Replaces the partner's points before wlaczZaczep and the chain use index 0, which from here
    // on is (2.5, 14).
    partner->pktZaczepu = Hak::PUNKTY_PARTNERA;
    partner->przesuniecieDlaGrafiki = Wek2(0, -3);
    partner->wlaczZaczep(0, "brazowy");
    lancuch = std::make_unique<Lancuch_Widok>(*plansza, this, partner, Hak::ZACZEP_LANCUCHA, Hak::ZACZEP_PARTNERA);
}

void Hak_Widok::update() {
    if (lancuch) lancuch->update();
}

void Hak_Widok::pokazUkryj() {
    if (lancuch) lancuch->pokazUkryj();
}

void Hak_Widok::usunJointsa(int a, int b) {
    if (lancuch) lancuch->usunJointsa(a, b);
}

std::vector<Lina_Widok*> Hak_Widok::linyWlasciciela() const {
    if (!lancuch) return {};
    // The caller gets a plain pointer; the hook still owns the chain.
    return {lancuch.get()};
}

void Hak_Widok::naprawSznurek() {
    if (lancuch) lancuch->naprawSznurek();
}

void Hak_Widok::resetElementowPowiazanych() {
    if (lancuch) lancuch->resetujSznurek();
}

void Hak_Widok::usun() {
    // The chain object itself is kept, as lancuch is not cleared here.
    if (lancuch) lancuch->usun();
}
