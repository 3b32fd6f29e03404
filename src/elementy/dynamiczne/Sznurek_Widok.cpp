/*
 * Lays out the free balloon's rope with UkladLiny::linka and puts its eyes and connectors into
 * this sprite instead of straight onto the board's layer. Showing, hiding and destroying the rope
 * therefore act on one container.
 */
#include "elementy/dynamiczne/Sznurek_Widok.h"

#include "Gizmaro.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lacznik_linki_Widok.h"
#include "elementy/dynamiczne/Oczko_zielonego_lancucha_Widok.h"
#include "interfaces/IPlanszaWidokow.h"

namespace {
const std::string KOLOR = "niebieski";
}

Sznurek_Widok::Sznurek_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok*,
                             unsigned nrPktZaczepu1, unsigned)
    : Lina_Widok(plansza, obiekt1, nullptr) {
    const UkladLiny uklad = UkladLiny::linka(poza(*obiekt1), punktZaczepu(*obiekt1, nrPktZaczepu1), obiekt1->id);
    przyjmijUklad(uklad);
    // The layout's pairs: the inner ones, then the owner's.
    const std::size_t n = uklad.ogniwa.size();
    // The owner's pair is last in the layout but is needed first here: i = 0 takes pary[14], i = 1
    // takes pary[0] (links 0 and 1), i = 14 takes pary[13].
    for (std::size_t i = 0; i < n; ++i) {
        dodajOczko<Oczko_zielonego_lancucha_Widok>(*this, uklad.ogniwa[i], -1, KOLOR);
        dodajLacznik<Lacznik_linki_Widok>(*this, uklad.pary[i == 0 ? n - 1 : i - 1], KOLOR);
    }
    ustawLaczniki();
}

void Sznurek_Widok::pokazUkryj() {
    if (laczniki.empty()) return;
    // Subtracting the board's offset turns window edges into board coordinates: with b.x = -100
    // the left edge is at board x 100.
    const Wek2 b = plansza.polozeniePlanszy();
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    const Lacznik_Widok& f = *laczniki.front();
    const Lacznik_Widok& l = *laczniki.back();
    setVisible(!(f.x() > W - b.x || f.x() < -b.x || l.y() < -b.y || f.y() > H - b.y));
}

void Sznurek_Widok::pokaz() { setVisible(true); }

void Sznurek_Widok::usun() {
    // The base clean-up runs while the container still exists.
    Lina_Widok::usun();
    destroy();
}
