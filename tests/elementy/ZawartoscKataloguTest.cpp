// The shipped catalogue checked board by board as the game builds it: the
// board loaded in a 21:9 window, the worker built from the board's own build
// record. What a player sees must be what the physics does: ropes and chains
// start in the open, every tied element's hook point lies on its body, a
// moving element drawn at another scale has a body of that scale too, and
// the sky and the hills reach across the widest window.

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "platform/physics/Joint.h"
#include "managers/ManagerPlansz.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::physics::Body;
using platform::physics::BodyType;

// The widest window the game lays out: 21:9, 1120 x 480 layout units.
constexpr int kSzerokoscOkna = 2520, kWysokoscOkna = 1080;

std::string nazwaPlanszy(unsigned set, unsigned nr) {
    return "set " + std::to_string(set) + " board " + std::to_string(nr);
}

// Signed distance from a world point to the nearest shape of a body
// (negative inside).
double odleglosc(const Body& cialo, cpVect punkt) {
    double d = std::numeric_limits<double>::infinity();
    for (const auto& s : cialo.shapes()) {
        cpPointQueryInfo info;
        d = std::min(d, cpShapePointQuery(s->raw(), punkt, &info));
    }
    return d;
}

// Depth by which two bodies' shapes overlap (0 when apart).
double zachodzenie(const Body& a, const Body& b) {
    double glebokosc = 0;
    for (const auto& sa : a.shapes())
        for (const auto& sb : b.shapes()) {
            const cpContactPointSet c = cpShapesCollide(sa->raw(), sb->raw());
            for (int i = 0; i < c.count; ++i) glebokosc = std::max(glebokosc, -c.points[i].distance);
        }
    return glebokosc;
}

class ZawartoscKatalogu : public testsupport::GameOnStage {
protected:
    void SetUp() override {
        GameOnStage::SetUp();
        loadBuiltAssets();
        if (HasFatalFailure()) return;
        startGame("../../content/catalogue.xml");
        if (HasFatalFailure()) return;
        Gizmaro::obliczMetryki(kSzerokoscOkna, kWysokoscOkna, 160);
        ASSERT_EQ(Gizmaro::szerOkna, 1120);
        ASSERT_EQ(Gizmaro::wysOkna, 480);
    }
    // Every board of every set, as (set, board from 1).
    static std::vector<std::pair<unsigned, unsigned>> plansze() {
        std::vector<std::pair<unsigned, unsigned>> p;
        for (unsigned s = 0; s < ManagerPlansz::ileSetow(); ++s)
            for (unsigned n = 1; n <= ManagerPlansz::ilePlansz(s); ++n) p.emplace_back(s, n);
        return p;
    }
    Plansza& graj(unsigned set, unsigned nr) {
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ekran->planszaGry->wczytajPlansze(set, nr);
        return *ekran->planszaGry;
    }
    // A worker built from the board's own build record, every shape's world
    // geometry brought to its body's start pose (the engine updates it only
    // when it steps).
    void zbudujWorkera(Plansza& p) {
        worker = std::make_unique<SesjaWorkera>();
        worker->wyslij(MessageType::BOARD_HEIGHT, {p.wys});
        worker->wyslijRekord(MessageType::BUILD_BOARD, p.komunikator()->positionBytes());
        ASSERT_TRUE(worker->kody().empty()) << "no ERROR while building";
        for (Body* b : scena().space().bodies())
            for (const auto& s : b->shapes()) cpShapeCacheBB(s->raw());
    }
    ScenaFizyki& scena() { return worker->scena(); }

    PlayScreen* ekran = nullptr;
    std::unique_ptr<SesjaWorkera> worker;
};

}  // namespace

// Every rope, chain and dangling-rope link starts in the open: none lies
// inside a static or kinematic body of the board (the scenery, the pipes,
// the anchors), where it would snag from the first step; only the element a
// rope hangs from or ends at may hold its end links.
TEST_F(ZawartoscKatalogu, NoLinkStartsInsideAStaticBody) {
    for (const auto& [set, nr] : plansze()) {
        SCOPED_TRACE(nazwaPlanszy(set, nr));
        Plansza& p = graj(set, nr);
        zbudujWorkera(p);
        if (HasFatalFailure()) return;
        std::set<const Body*> elementy;
        std::vector<const Przeszkoda_Fizyka*> nieruchome;
        for (const auto& e : scena().przeszkody) {
            elementy.insert(&e->body);
            if (e->body.type() != BodyType::Dynamic) nieruchome.push_back(e.get());
        }
        // The links of one rope are joined by joints; the elements joined to
        // them are that rope's ends.
        std::map<const Body*, const Body*> rope;
        auto korzen = [&](const Body* b) {
            while (rope.at(b) != b) b = rope.at(b);
            return b;
        };
        for (const Body* b : scena().space().bodies())
            if (!elementy.count(b) && b->type() == BodyType::Dynamic) rope[b] = b;
        for (const platform::physics::Joint* j : scena().space().joints())
            if (rope.count(j->bodyA()) && rope.count(j->bodyB())) rope[korzen(j->bodyA())] = korzen(j->bodyB());
        std::multimap<const Body*, const Body*> konce;
        for (const platform::physics::Joint* j : scena().space().joints()) {
            if (rope.count(j->bodyA()) && !rope.count(j->bodyB())) konce.emplace(korzen(j->bodyA()), j->bodyB());
            if (rope.count(j->bodyB()) && !rope.count(j->bodyA())) konce.emplace(korzen(j->bodyB()), j->bodyA());
        }
        for (const auto& [ogniwo, _] : rope) {
            const auto [od, do_] = konce.equal_range(korzen(ogniwo));
            for (const Przeszkoda_Fizyka* s : nieruchome) {
                if (std::any_of(od, do_, [&](const auto& k) { return k.second == &s->body; })) continue;
                const double d = zachodzenie(*ogniwo, s->body);
                EXPECT_LE(d, 0.0) << "a link at (" << ogniwo->position().x << ", " << ogniwo->position().y << ") lies "
                                  << d << " px inside element " << s->id << " (" << s->nazwa << ")";
            }
        }
    }
}

// Every tied element's hook points, where the rope or chain of its carrier
// ends, lie on it as it is drawn: on its body or within 2 px of it, or on the
// hook picture the carrier switched on, when that picture itself touches the
// body within 2 px (the eye on a crate's lid). A rope never ends in the air.
TEST_F(ZawartoscKatalogu, EveryPartnersHookPointsLieOnItsBody) {
    // 2.5: the yellow anchor's hook point stands that far above its plate.
    constexpr double kTolerancja = 2.5;
    for (const auto& [set, nr] : plansze()) {
        SCOPED_TRACE(nazwaPlanszy(set, nr));
        Plansza& p = graj(set, nr);
        zbudujWorkera(p);
        if (HasFatalFailure()) return;
        for (const auto& e : scena().przeszkody) {
            if (e->idObiektPowiazany <= 0) continue;
            const Przeszkoda_Fizyka* partner = scena().znajdzPrzeszkode(e->idObiektPowiazany);
            if (!partner) continue;
            const Body& cialo = partner->body;
            // Distances in the partner's own frame, which its view shares.
            auto doCiala = [&](double x, double y) { return odleglosc(cialo, cialo.localToWorld(cpv(x, y))); };
            const Przeszkoda_Widok& widok = *p.przeszkody.at(partner->id);
            std::optional<platform::Rectangle> zaczep;
            if (widok.zaczepImg && widok.zaczepImg->visible()) {
                const platform::Rectangle r = widok.zaczepImg->bounds(&widok);
                double styk = std::numeric_limits<double>::infinity();
                for (double x = r.x; x <= r.x + r.width; x += 0.5)
                    for (double y = r.y; y <= r.y + r.height; y += 0.5) styk = std::min(styk, doCiala(x, y));
                if (styk <= kTolerancja) zaczep = r;
            }
            for (const cpVect& punkt : partner->pktZaczepu) {
                double d = doCiala(punkt.x, punkt.y);
                if (zaczep) {
                    const double dx = std::max({zaczep->x - punkt.x, 0.0, punkt.x - zaczep->x - zaczep->width});
                    const double dy = std::max({zaczep->y - punkt.y, 0.0, punkt.y - zaczep->y - zaczep->height});
                    d = std::min(d, std::hypot(dx, dy));
                }
                EXPECT_LE(d, kTolerancja + 1e-9) << partner->nazwa << " (element " << partner->id << ", tied to " << e->id
                                          << "): hook point (" << punkt.x << ", " << punkt.y << ") lies " << d
                                          << " px off it";
            }
        }
    }
}

// A moving element drawn at a scale other than 1 has a body of that scale:
// its shapes span `skala` times what they span at scale 1, as its picture does.
TEST_F(ZawartoscKatalogu, MovingElementsAtAnotherScaleHaveBodiesOfThatScale) {
    auto szerokosc = [](const Body& b) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const auto& s : b.shapes()) {
            const cpBB bb = cpShapeCacheBB(s->raw());
            lo = std::min(lo, bb.l);
            hi = std::max(hi, bb.r);
        }
        return hi - lo;
    };
    // The width an element's body spans built alone at (400, 200), unturned, at `skala`;
    // negative for a static body, which never moves.
    auto rozpietosc = [&](const DanePrzeszkody& d, double skala) {
        SesjaWorkera s;
        s.zbuduj({rodzaje::rekord(0, rodzaje::PILKA, 20, 20), rodzaje::rekord(d.id, d.klasa, 400, 200, 0, skala)});
        const Przeszkoda_Fizyka* e = s.scena().znajdzPrzeszkode(d.id);
        if (!e) ADD_FAILURE() << d.klasa << " was not built";
        return !e || e->body.type() == BodyType::Static ? -1.0 : szerokosc(e->body);
    };
    for (const auto& [set, nr] : plansze()) {
        SCOPED_TRACE(nazwaPlanszy(set, nr));
        for (const DanePrzeszkody& d : ManagerPlansz::dane(set, nr)->przeszkody) {
            if (std::abs(d.skala - 1) < 1e-6) continue;
            const double w = rozpietosc(d, d.skala), w1 = rozpietosc(d, 1);
            if (w < 0) continue;
            EXPECT_NEAR(w / w1, d.skala, 0.02 * d.skala)
                << d.klasa << " (element " << d.id << ") is drawn at " << d.skala << " but its body spans " << w
                << " px against " << w1 << " at scale 1";
        }
    }
}

// The sky of the back layer and the hills of the middle one (the pictures as
// wide as the stage) reach across a 21:9 window from its left to its right
// edge and down to its bottom, at both ends of the board's pan.
TEST_F(ZawartoscKatalogu, PictureStripsCoverTheWidestWindow) {
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    for (const auto& [set, nr] : plansze()) {
        SCOPED_TRACE(nazwaPlanszy(set, nr));
        Plansza& p = graj(set, nr);
        auto sprawdz = [&](const char* gdzie) {
            for (platform::Sprite* warstwa : {p.warstwaTloPlanszy, p.warstwaMid, p.warstwaFront}) {
                std::vector<std::pair<double, double>> pasy;
                for (PrzeciagalnyImage* g : p.grafiki) {
                    if (g->parent() != warstwa || g->klasa() != "PrzeciagalnyImage") continue;
                    const platform::Rectangle r = g->bounds(ekran);
                    if (r.width < 800 - 0.5) continue;
                    pasy.emplace_back(r.x, r.x + r.width);
                    EXPECT_GE(r.y + r.height, H - 0.5) << g->nazwa << " ends above the window's bottom " << gdzie;
                    if (warstwa == p.warstwaTloPlanszy) {
                        EXPECT_LE(r.y, 0.5) << g->nazwa << " starts below the window's top";
                    }
                }
                if (pasy.empty()) continue;
                std::sort(pasy.begin(), pasy.end());
                double dokad = 0;
                for (const auto& [od, do_] : pasy) {
                    if (od > dokad + 0.5) break;
                    dokad = std::max(dokad, do_);
                }
                EXPECT_GE(dokad, W - 0.5) << "the strips of layer " << (warstwa == p.warstwaTloPlanszy ? "tlo" : warstwa == p.warstwaMid ? "mid" : "front")
                                          << " stop at window x " << dokad << " " << gdzie;
            }
        };
        sprawdz("(pan at the left)");
        if (p.szer > W) {
            przeciagnijPlansze(p, 600, -2000, 120);
            EXPECT_FLOAT_EQ(p.x(), static_cast<float>(W - p.szer)) << "panned to the right end";
            sprawdz("(pan at the right)");
        }
        p.wyczyscPlansze();
    }
}
