#include "LinyTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/Lancuch_Fizyka.h"
#include "elementy/dynamiczne/Lancuch_Widok.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "elementy/dynamiczne/Nosiciel_Widok.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Widok.h"
#include "elementy/dynamiczne/Sznurek_Fizyka.h"
#include "elementy/dynamiczne/Sznurek_Widok.h"
#include "interfaces/IPlanszaWidokow.h"
#include "interfaces/IWlascicielLin.h"
#include "platform/display/Event.h"
#include "platform/physics/Space.h"

#include <memory>
#include <stdexcept>

using platform::physics::BodyType;
using platform::physics::Space;

namespace {

// Called by the physics and the view constructors alike, so both halves hang a rope from the same
// spot. A double owner gets hook points 0 and 1, any other only point 0.
std::vector<Wek2> punktyWlasciciela(bool podwojny) {
    return podwojny ? std::vector<Wek2>{Wek2(-8, 10), Wek2(8, 10)} : std::vector<Wek2>{Wek2(0, 10)};
}
// Two points, so a weight can be the partner of a double owner, whose second rope needs a hook
// point 1.
const std::vector<Wek2> PUNKTY_CIEZARKA{Wek2(-5, -10), Wek2(5, -10)};

// ---------------------------------------------------------------- physics

class Pudlo_Fizyka : public Przeszkoda_Fizyka {
public:
    // The outline and the type are set before the body is created, and the hook points are given
    // last, once the body exists.
    Pudlo_Fizyka(SimulationWorker* w, int id, double x, double y, double r, double s, int powiazany,
                 const std::vector<Wek2>& punkty, const char* rodzaj)
        : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        idObiektPowiazany = powiazany;
        szer = 20;
        wys = 20;
        polygony = {{cpv(0, 0), cpv(20, 0), cpv(20, 20), cpv(0, 20)}};
        typ = rodzaj;
        wysrodkujPolygony();
        utworzCialo(BodyType::Dynamic);
        ustawPunktyZaczepu(punkty);
    }
};

class Ciezarek_Fizyka : public Pudlo_Fizyka {
public:
    // The unnamed parameters are unused; they keep the signature the same as that of the other
    // registered physics classes.
    Ciezarek_Fizyka(Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int, int powiazany)
        : Pudlo_Fizyka(w, id, x, y, r, s, powiazany, PUNKTY_CIEZARKA, "dynamiczna") {
        zniszczalny = true;
        wytrzymalosc = 1000;
    }
};

// A hovering owner: lifted each frame by the weight of all it carries.
class Wlasciciel_Fizyka : public Pudlo_Fizyka {
public:
    // No rope exists yet, so the lift stays 0 until the derived class has added its ropes and
    // called policzUdzwig.
    Wlasciciel_Fizyka(SimulationWorker* w, int id, double x, double y, double r, double s, int powiazany,
                      bool podwojny)
        : Pudlo_Fizyka(w, id, x, y, r, s, powiazany, punktyWlasciciela(podwojny), "przeszkoda-dynamiczna") {}
    // Y grows downwards, so the negative impulse pushes up. It is applied once per call, which
    // ties the lift to the number of steps.
    void update() override { body.applyImpulse(cpv(0, -udzwig)); }
    void resetElementowPowiazanych(Space* space) override {
        for (const auto& l : liny) l->resetElementow(*space);
    }
    // Sums the owner, its partner if there is one, and the ropes, so it must run after the last
    // rope is added; a later rope would not be lifted. The impulse is 10 per unit of mass: a total
    // of 3 gives 3 * 600 / 60 = 30.
    void policzUdzwig() {
        double m = masa + (obiektPowiazany ? obiektPowiazany->masa : 0.0);
        for (const auto& l : liny) m += l->ciezarCalego();
        udzwig = m * 600.0 / 60.0;
    }
    // Owns the ropes. As a member of the derived class it is destroyed before the base part of the
    // element.
    std::vector<std::unique_ptr<Lina_Fizyka>> liny;
    double udzwig = 0.0;
};

class Lancuchowy_Fizyka : public Wlasciciel_Fizyka {
public:
    Lancuchowy_Fizyka(Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int, int powiazany)
        : Wlasciciel_Fizyka(w, id, x, y, r, s, powiazany, false) {}
    // The space is read from the body, so the body must already be in one when the partner is
    // linked.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override {
        Przeszkoda_Fizyka::powiazObiekty(partner);
        liny.push_back(std::make_unique<Lancuch_Fizyka>(simulationWorker, *body.space(), this, partner));
        policzUdzwig();
    }
};

class Podwojny_Fizyka : public Wlasciciel_Fizyka {
public:
    Podwojny_Fizyka(Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int, int powiazany)
        : Wlasciciel_Fizyka(w, id, x, y, r, s, powiazany, true) {}
    // The first rope uses the default arguments and the second passes 1, 1. Podwojny_Widok adds
    // its ropes in the same order; swapping them in one half alone would pair the wrong ropes.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override {
        Przeszkoda_Fizyka::powiazObiekty(partner);
        Space& space = *body.space();
        liny.push_back(std::make_unique<SznurekParabolaBalony_Fizyka>(simulationWorker, space, this, partner));
        liny.push_back(std::make_unique<SznurekParabolaBalony_Fizyka>(simulationWorker, space, this, partner, 1, 1));
        policzUdzwig();
    }
};

// As the free balloon: the rope at the end of the constructor, before the
// scene has placed the body or put it into the space.
class Zwisajacy_Fizyka : public Wlasciciel_Fizyka {
public:
    // The base constructor has already made the body and its hook point, so the rope can be tied
    // here. It takes the space from the parameter because the body has none to ask yet.
    Zwisajacy_Fizyka(Space& space, SimulationWorker* w, int id, double x, double y, double r, double s, int,
                     int powiazany)
        : Wlasciciel_Fizyka(w, id, x, y, r, s, powiazany, false) {
        liny.push_back(std::make_unique<Sznurek_Fizyka>(w, space, this));
        policzUdzwig();
    }
};

// ---------------------------------------------------------------- views

class Ciezarek_Widok : public Przeszkoda_Widok {
public:
    // Uses the same hook points and type string as Ciezarek_Fizyka; change them together.
    Ciezarek_Widok(std::int32_t id, double x, double y, double r, double s, std::uint32_t warstwa, std::int32_t p)
        : Przeszkoda_Widok(id, x, y, r, s) {
        _warstwa = warstwa;
        setIdObiektPowiazany(p);
        _grafika("box_maly");
        typ = "dynamiczna";
        pktZaczepu = PUNKTY_CIEZARKA;
    }
};

// Passes each call on to its ropes in the order they were added. With no rope yet the loops do
// nothing.
class Wlasciciel_Widok : public Przeszkoda_Widok, public IWlascicielLin {
public:
    Wlasciciel_Widok(std::int32_t id, double x, double y, double r, double s, std::uint32_t warstwa, std::int32_t p,
                     bool podwojny)
        : Przeszkoda_Widok(id, x, y, r, s) {
        _warstwa = warstwa;
        setIdObiektPowiazany(p);
        _grafika("box_stalowy_maly");
        typ = "przeszkoda-dynamiczna";
        pktZaczepu = punktyWlasciciela(podwojny);
    }
    void update() override {
        for (const auto& l : liny) l->update();
    }
    void pokazUkryj() override {
        for (const auto& l : liny) l->pokazUkryj();
    }
    void pokaz() override {
        for (const auto& l : liny) l->pokaz();
    }
    // Each rope is offered the pair, in the order given, without stopping at a match.
    void usunJointsa(int a, int b) override {
        for (const auto& l : liny) l->usunJointsa(a, b);
    }
    std::vector<Lina_Widok*> linyWlasciciela() const override { return liny; }
    void resetElementowPowiazanych() override {
        for (const auto& l : liny) l->resetujSznurek();
    }
    void usun() override {
        for (const auto& l : liny) l->usun();
    }
    // Plain pointers for iterating, not ownership: a rope belongs either to wlasne_ or to the
    // board's rope layer.
    std::vector<Lina_Widok*> liny;

protected:
    // The plain pointer must be taken before the move, which leaves lina null.
    void dodaj(std::unique_ptr<Lina_Widok> lina) {
        liny.push_back(lina.get());
        wlasne_.push_back(std::move(lina));
    }
    // Throws when no board is found for this view, so a rope is never built on a null reference.
    IPlanszaWidokow& plansza() {
        IPlanszaWidokow* p = IPlanszaWidokow::dla(*this);
        if (!p) throw std::logic_error("no board");
        return *p;
    }

private:
    // Holds only ropes added through dodaj; a rope owned by the rope layer must not be put here,
    // or it would be deleted twice.
    std::vector<std::unique_ptr<Lina_Widok>> wlasne_;
};

class Lancuchowy_Widok : public Wlasciciel_Widok {
public:
    Lancuchowy_Widok(std::int32_t id, double x, double y, double r, double s, std::uint32_t w, std::int32_t p)
        : Wlasciciel_Widok(id, x, y, r, s, w, p, false) {}
    void powiazObiekty(Przeszkoda_Widok* partner) override {
        Przeszkoda_Widok::powiazObiekty(partner);
        dodaj(std::make_unique<Lancuch_Widok>(plansza(), this, partner));
    }
};

class Podwojny_Widok : public Wlasciciel_Widok {
public:
    Podwojny_Widok(std::int32_t id, double x, double y, double r, double s, std::uint32_t w, std::int32_t p)
        : Wlasciciel_Widok(id, x, y, r, s, w, p, true) {}
    // Same order and arguments as Podwojny_Fizyka, since link ids and poses are compared rope by
    // rope.
    void powiazObiekty(Przeszkoda_Widok* partner) override {
        Przeszkoda_Widok::powiazObiekty(partner);
        dodaj(std::make_unique<SznurekParabolaBalony_Widok>(plansza(), this, partner));
        dodaj(std::make_unique<SznurekParabolaBalony_Widok>(plansza(), this, partner, 1, 1));
    }
};

// As the free balloon: the rope when the view first joins the stage.
class Zwisajacy_Widok : public Wlasciciel_Widok {
public:
    Zwisajacy_Widok(std::int32_t id, double x, double y, double r, double s, std::uint32_t w, std::int32_t p)
        : Wlasciciel_Widok(id, x, y, r, s, w, p, false) {
        sluchacz_ = addEventListener(platform::events::addedToStage, [this](platform::Event&) {
            // Removed on the first call, so joining the stage again does not add a second rope.
            removeEventListener(sluchacz_);
            IPlanszaWidokow& p = plansza();
            // The board's rope layer owns the container.
            liny.push_back(p.warstwaLinPlanszy().addChild(std::make_unique<Sznurek_Widok>(p, this)));
        });
    }

private:
    // Kept as a member because the listener needs its own id to remove itself.
    platform::ListenerId sluchacz_ = 0;
};

}  // namespace

namespace liny {

// Each kind is registered twice, its name plus "_Fizyka" for the worker and plus "_Widok" for the
// board. Call it before either builds an element of these kinds.
void zarejestruj() {
    auto& f = RejestrFizyki::instance();
    f.przeszkody.zarejestruj(CIEZAREK + "_Fizyka", RejestrFizyki::przeszkoda<Ciezarek_Fizyka>());
    f.przeszkody.zarejestruj(LANCUCHOWY + "_Fizyka", RejestrFizyki::przeszkoda<Lancuchowy_Fizyka>());
    f.przeszkody.zarejestruj(PODWOJNY + "_Fizyka", RejestrFizyki::przeszkoda<Podwojny_Fizyka>());
    f.przeszkody.zarejestruj(ZWISAJACY + "_Fizyka", RejestrFizyki::przeszkoda<Zwisajacy_Fizyka>());
    auto& w = RejestrWidokow::instance();
    w.przeszkody.zarejestruj(CIEZAREK + "_Widok", RejestrWidokow::przeszkoda<Ciezarek_Widok>());
    w.przeszkody.zarejestruj(LANCUCHOWY + "_Widok", RejestrWidokow::przeszkoda<Lancuchowy_Widok>());
    w.przeszkody.zarejestruj(PODWOJNY + "_Widok", RejestrWidokow::przeszkoda<Podwojny_Widok>());
    w.przeszkody.zarejestruj(ZWISAJACY + "_Widok", RejestrWidokow::przeszkoda<Zwisajacy_Widok>());
}

// Finds the ropes of both the game's own carriers and the owners above. Another element gives an
// empty list, which callers can use to skip it. The pointers stay owned by the element.
std::vector<Lina_Fizyka*> liny(Przeszkoda_Fizyka& element) {
    std::vector<Lina_Fizyka*> out;
    if (auto* n = dynamic_cast<Nosiciel_Fizyka*>(&element)) {
        for (const auto& l : n->liny) out.push_back(l.get());
    } else if (auto* o = dynamic_cast<Wlasciciel_Fizyka*>(&element)) {
        for (const auto& l : o->liny) out.push_back(l.get());
    }
    return out;
}

// The view owners already keep plain pointers, so the list is copied whole and keeps its order;
// later changes to the element's list do not show in the copy.
std::vector<Lina_Widok*> liny(Przeszkoda_Widok& element) {
    std::vector<Lina_Widok*> out;
    if (auto* n = dynamic_cast<Nosiciel_Widok*>(&element)) {
        out = n->liny;
    } else if (auto* o = dynamic_cast<Wlasciciel_Widok*>(&element)) {
        out = o->liny;
    }
    return out;
}

}  // namespace liny
