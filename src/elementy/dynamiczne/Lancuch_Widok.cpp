/*
 * Builds the visible chain from the same layout function as the worker's chain, alternating eyes
 * and connectors on the rope layer, then lays the connectors and keeps that as their rest pose.
 */
#include "elementy/dynamiczne/Lancuch_Widok.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lacznik_lanucha_Widok.h"
#include "elementy/dynamiczne/Oczko_lancucha_Widok.h"

#include <stdexcept>

Lancuch_Widok::Lancuch_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2,
                             unsigned nrPktZaczepu1, unsigned nrPktZaczepu2)
    : Lina_Widok(plansza, obiekt1, obiekt2) {
    if (!obiekt2) throw std::invalid_argument("chain: no partner");
    const UkladLiny uklad = UkladLiny::lancuch(poza(*obiekt1), punktZaczepu(*obiekt1, nrPktZaczepu1), poza(*obiekt2),
                                               punktZaczepu(*obiekt2, nrPktZaczepu2), obiekt1->id);
    // Checks every link id before the first eye is made.
    przyjmijUklad(uklad);
    // The layout's pairs: the inner ones, the owner's, the partner's.
    const std::size_t n = uklad.ogniwa.size();
    platform::Sprite& w = warstwa();
    // With three links, pary holds inner pairs 0 and 1, the owner's at 2 and the partner's at 3,
    // so the connectors come in the order 2, 0, 1, 3. Each eye is added before the connector that
    // looks it up.
    for (std::size_t i = 0; i < n; ++i) {
        dodajOczko<Oczko_lancucha_Widok>(w, uklad.ogniwa[i]);
        dodajLacznik<Lacznik_lanucha_Widok>(w, uklad.pary[i == 0 ? n - 1 : i - 1]);
    }
    dodajLacznik<Lacznik_lanucha_Widok>(w, uklad.pary.back());
    ustawLaczniki();
}
