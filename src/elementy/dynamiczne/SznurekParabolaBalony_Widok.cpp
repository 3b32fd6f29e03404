/*
 * Lays the rope out from the two elements' start poses and fills the board's rope layer with its
 * pieces. Since the layout comes from UkladLiny::parabola, link ids and pairs match the worker's
 * as long as both sides pass the same poses and hook points.
 */
#include "elementy/dynamiczne/SznurekParabolaBalony_Widok.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lacznik_linki_Widok.h"
#include "elementy/dynamiczne/Oczko_zielonego_lancucha_Widok.h"
#include "interfaces/IPlanszaWidokow.h"

#include <stdexcept>

SznurekParabolaBalony_Widok::SznurekParabolaBalony_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1,
                                                         Przeszkoda_Widok* obiekt2, unsigned nrPktZaczepu1,
                                                         unsigned nrPktZaczepu2, const std::string& kolor)
    : Lina_Widok(plansza, obiekt1, obiekt2), nrZaczepu(nrPktZaczepu1), kolorOczka(kolor) {
    if (!obiekt2) throw std::invalid_argument("rope: no partner");
    const UkladLiny uklad = UkladLiny::parabola(poza(*obiekt1), punktZaczepu(*obiekt1, nrPktZaczepu1), poza(*obiekt2),
                                                punktZaczepu(*obiekt2, nrPktZaczepu2), obiekt1->id, nrPktZaczepu1);
    przyjmijUklad(uklad);
    platform::Sprite& w = warstwa();
    // One full pass for the eyes, then one for the connectors: adding them in turn would put later
    // eyes above earlier connectors.
    for (const UkladLiny::Ogniwo& o : uklad.ogniwa) dodajOczko<Oczko_zielonego_lancucha_Widok>(w, o, -1, kolorOczka);
    for (const UkladLiny::Para& p : uklad.pary) dodajLacznik<Lacznik_linki_Widok>(w, p, kolorOczka);
    ustawLaczniki();
}
