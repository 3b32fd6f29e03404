/*
 * Draws a beam and its two cables. powiazObiekty creates the cables on the board's rope layer,
 * update lays them again, resetElementowPowiazanych tweens them to the pose saved at tying, and
 * usun destroys them. The cables are made and dropped as a pair, so the later methods test
 * lacznik1 alone.
 */
#include "elementy/dynamiczne/Belka_Widok.h"

#include "elementy/dynamiczne/Lacznik_stalowy_Widok.h"
#include "interfaces/IPlanszaWidokow.h"
#include "math/Katy.h"
#include "platform/tween/Juggler.h"

#include <memory>
#include <stdexcept>
#include <string>

Belka_Widok::Belka_Widok(const OpisBelki& opis, std::int32_t id, double posX, double posY, double kat, double skala,
                         std::uint32_t warstwa, std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    setIdObiektPowiazany(idObiektPowiazany);
    dzwiekiUderzen = Belki::DZWIEKI_UDERZEN;
    _grafika(opis.tekstura);
    typ = "przeszkoda-dynamiczna";
    przesuniecieDlaGrafiki = Wek2(0, -5);
    pktZaczepu = opis.pktZaczepuWidoku;
}

void Belka_Widok::powiazObiekty(Przeszkoda_Widok* partner) {
    Przeszkoda_Widok::powiazObiekty(partner);
    if (!partner) return;
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    if (!plansza) throw std::logic_error("beam " + std::to_string(id) + " is tied off the board");
    // These calls are made for their exception, not their result: a partner without the point
    // throws here, before a first cable is on the layer. dodajLacznik can then index pktZaczepu
    // directly.
    for (std::size_t nr : {0u, 1u}) {
        punktZaczepu(nr);
        partner->punktZaczepu(nr);
    }
    // The point the twin's first joint holds, so that both halves refuse a
    // partner without it alike.
    partner->punktZaczepu(opis.zaczepPartneraJointu1);
    platform::Sprite& warstwa = plansza->warstwaLinPlanszy();
    lacznik1 = dodajLacznik(warstwa, *partner, 0);
    lacznik2 = dodajLacznik(warstwa, *partner, 1);
}

Lacznik_stalowy_Widok* Belka_Widok::dodajLacznik(platform::Sprite& warstwa, Przeszkoda_Widok& partner,
                                                 std::size_t nr) {
    auto lacznik =
        std::make_unique<Lacznik_stalowy_Widok>(this, &partner, pktZaczepu[nr], partner.pktZaczepu[nr]);
    // The cable's picture is centred on the line already: the strip runs
    // beside it, one edge on it.
    lacznik->setPivotX(lacznik->width() / 2);
    // The order matters: the pose saved as the rest pose is the one just laid out, and the reset
    // tween aims at it.
    lacznik->uloz();
    lacznik->zapiszSpoczynek();
    // The layer takes ownership; the beam keeps a plain pointer.
    return warstwa.addChild(std::move(lacznik));
}

void Belka_Widok::update() {
    if (!lacznik1) return;
    lacznik1->uloz();
    lacznik2->uloz();
}

void Belka_Widok::resetElementowPowiazanych() {
    if (!lacznik1) return;
    platform::Juggler& j = platform::Juggler::main();
    for (Lacznik_stalowy_Widok* l : {lacznik1, lacznik2}) {
        l->setAlpha(0.5f);
        auto& tween = j.tween(*l, CZAS_POWROTU)
                          .x(static_cast<float>(l->posX))
                          .y(static_cast<float>(l->posY))
                          .rotation(static_cast<float>(Katy::krotszaDroga(l->rotation(), l->posRot)));
        // Both tweens last CZAS_POWROTU, so one callback, on the second, is enough to make both
        // cables opaque.
        if (l == lacznik2) {
            tween.onComplete([this] {
                lacznik1->setAlpha(1.0f);
                lacznik2->setAlpha(1.0f);
            });
        }
    }
}

void Belka_Widok::usun() {
    if (!lacznik1) return;
    lacznik1->destroy();
    lacznik2->destroy();
    // With the pointers null, a later update, reset or second usun returns at once.
    lacznik1 = lacznik2 = nullptr;
}
