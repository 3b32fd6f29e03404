/*
 * Draws a tied balloon and passes its later calls on to the drawing of its rope. The constructor
 * sets the picture, layer and hook points from the kind's description; powiazObiekty must come
 * after the balloon is on a board, and creates the rope. Until then the forwarding methods do
 * nothing.
 */
#include "elementy/dynamiczne/Balon_powiazany_Widok.h"

#include "elementy/PunktyZaczepu.h"
#include "interfaces/IPlanszaWidokow.h"

#include <stdexcept>

Balon_powiazany_Widok::Balon_powiazany_Widok(const OpisBalonu& opis, std::int32_t id, double posX, double posY,
                                             double kat, double skala, std::uint32_t warstwa,
                                             std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    setIdObiektPowiazany(idObiektPowiazany);
    dzwiekiUderzen = {Balony::DZWIEK_UDERZENIA};
    _grafika(opis.tekstura);
    typ = "przeszkoda-dynamiczna";
    przesuniecieDlaGrafiki = Wek2(0.5, 5);
    pktZaczepu = PunktyZaczepu::rodzaju(opis.rodzaj);
}

void Balon_powiazany_Widok::powiazObiekty(Przeszkoda_Widok* partner) {
    Przeszkoda_Widok::powiazObiekty(partner);
    if (!partner) return;
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    // The rope drawing takes the board by reference, so tying without one fails loudly here.
    if (!plansza) throw std::logic_error("balloon " + std::to_string(id) + " is tied off the board");
    partner->wlaczZaczep();
    // Zero means the hook picture keeps its angle, as with the yellow kind; the blue kind gives it
    // half a turn.
    if (opis.obrotZaczepuPartnera != 0) partner->obrocZaczep(opis.obrotZaczepuPartnera);
    sznurek = std::make_unique<SznurekParabolaBalony_Widok>(*plansza, this, partner);
}

void Balon_powiazany_Widok::update() {
    if (sznurek) sznurek->update();
}

void Balon_powiazany_Widok::pokazUkryj() {
    if (sznurek) sznurek->pokazUkryj();
}

void Balon_powiazany_Widok::pokaz() {
    if (sznurek) sznurek->pokaz();
}

void Balon_powiazany_Widok::usunJointsa(int a, int b) {
    if (sznurek) sznurek->usunJointsa(a, b);
}

void Balon_powiazany_Widok::resetElementowPowiazanych() {
    if (sznurek) sznurek->resetujSznurek();
}

// The rope object is still held after this, so later calls still reach it.
void Balon_powiazany_Widok::usun() {
    if (sznurek) sznurek->usun();
}
