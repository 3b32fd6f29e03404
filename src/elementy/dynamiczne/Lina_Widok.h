#pragma once

#include "elementy/dynamiczne/Lacznik_Widok.h"
#include "elementy/dynamiczne/UkladLiny.h"
#include "math/Wek2.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"

#include <cstdint>
#include <memory>
#include <vector>

class IPlanszaWidokow;
class Przeszkoda_Widok;

// What the three rope views share: the eyes (element views the board moves
// by their link ids) and the connectors between them, laid out from the same
// layout as the worker's links; the re-laying after every positions frame,
// the connector taken off with a crack when the worker reports its joint
// broken, the return to the rest pose on reset with the broken connectors
// back, showing and hiding, and the removal of the connectors when the
// board is cleared. The board owns the eyes; the rope owns its connectors.
class Lina_Widok {
public:
    Lina_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2);
    virtual ~Lina_Widok();
    Lina_Widok(const Lina_Widok&) = delete;
    Lina_Widok& operator=(const Lina_Widok&) = delete;

    // Re-lays every live connector from the current poses.
    void update();
    // The first live connector that joins element a to element b (in that
    // order) comes off with a crack at its first end; otherwise nothing.
    void usunJointsa(std::int32_t a, std::int32_t b);
    // `element` left the board (a crate broken under its carrier): the
    // connectors that hold it come off as a break's do and come back with the
    // rope at the next reset, so none is laid to a body that is gone.
    void puscElement(const Przeszkoda_Widok& element);
    // Every live connector tweens back to its rest pose in 0.8 s, turning the
    // short way; when they are back, the broken ones return. A rope with every
    // connector broken is mended when the 0.8 s are over all the same.
    void resetujSznurek();
    // Every broken connector back on top of the layer, at its rest pose; then
    // every live connector is laid again.
    void naprawSznurek();
    // Shown while the owner or the partner is visible.
    virtual void pokazUkryj();
    virtual void pokaz();
    virtual void ukryj();
    // The live connectors are disposed; the board disposes the eyes.
    virtual void usun();
    // How much longer than its joint may be the longest live connector is,
    // as last laid (0 when none is).
    double rozciagniecie() const;

    IPlanszaWidokow& plansza;
    Przeszkoda_Widok* obiekt1;
    Przeszkoda_Widok* obiekt2;
    std::vector<Przeszkoda_Widok*> oczka;
    std::vector<Lacznik_Widok*> laczniki;
    std::vector<Lacznik_Widok*> zerwaneLaczniki;
    // The longest its joints may be (the layout's).
    double dlugoscMax = 0.0;

protected:
    static constexpr double CZAS_POWROTU = 0.8;

    static PozaStartowa poza(const Przeszkoda_Widok& element);
    // Hook point `nr` of `element`; throws std::out_of_range naming both when
    // the element has no such point.
    static Wek2 punktZaczepu(const Przeszkoda_Widok& element, unsigned nr);
    // Every link id of `uklad` is checked against the board before anything
    // is made; the rope keeps the longest its joints may be.
    void przyjmijUklad(const UkladLiny& uklad);
    // A new eye on top of `warstwa`, entered in the board's link table.
    template <class Oczko, class... Reszta>
    Oczko* dodajOczko(platform::Sprite& warstwa, const UkladLiny::Ogniwo& u, Reszta&&... reszta);
    // A connector for `para` on top of `warstwa`, appended to the live list.
    template <class Lacznik, class... Reszta>
    Lacznik* dodajLacznik(platform::Sprite& warstwa, const UkladLiny::Para& para, Reszta&&... reszta);
    // Lays every connector and keeps the result as its rest pose.
    void ustawLaczniki();
    // The layer that holds the connectors.
    virtual platform::Sprite& warstwa();

private:
    Przeszkoda_Widok* cialo(const UkladLiny::Koniec& koniec) const;
    void wpiszOgniwo(Przeszkoda_Widok& oczko);

    std::vector<std::unique_ptr<platform::DisplayObject>> zdjete_;  // the broken connectors, off the layer
    platform::DelayedCallId naprawa_ = 0;  // the repair of a rope with every connector broken
};

template <class Oczko, class... Reszta>
Oczko* Lina_Widok::dodajOczko(platform::Sprite& warstwa, const UkladLiny::Ogniwo& u, Reszta&&... reszta) {
    Oczko* oczko =
        warstwa.addChild(std::make_unique<Oczko>(u.id, u.x, u.y, u.kat, 1.0, 1u, std::forward<Reszta>(reszta)...));
    wpiszOgniwo(*oczko);
    return oczko;
}

template <class Lacznik, class... Reszta>
Lacznik* Lina_Widok::dodajLacznik(platform::Sprite& warstwa, const UkladLiny::Para& para, Reszta&&... reszta) {
    Lacznik* lacznik = warstwa.addChild(std::make_unique<Lacznik>(cialo(para.a), cialo(para.b), para.a.punkt,
                                                                  para.b.punkt, std::forward<Reszta>(reszta)...));
    laczniki.push_back(lacznik);
    return lacznik;
}
