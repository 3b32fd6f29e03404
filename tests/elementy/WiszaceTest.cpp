// Rigid hangers and hinges: steel beams on their hooks, the hook on its
// chain under a static anchor, the start hinges and the hung cloud, through
// the real board and a worker built from the board's own build record.

#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Belka_Fizyka.h"
#include "elementy/dynamiczne/Belka_Widok.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Fizyka.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Widok.h"
#include "elementy/dynamiczne/Hak.h"
#include "elementy/dynamiczne/Hak_Fizyka.h"
#include "elementy/dynamiczne/Hak_Widok.h"
#include "elementy/dynamiczne/Lacznik_stalowy_Widok.h"
#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"
#include "platform/physics/Joint.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::physics::Joint;

double dlugosc(const Joint& j) {
    return cpvdist(j.bodyA()->localToWorld(j.anchorA()), j.bodyB()->localToWorld(j.anchorB()));
}

class WiszaceNaPlanszy : public testsupport::GameOnStage {
protected:
    Plansza& graj(unsigned nr) {
        if (!game) {
            loadBuiltAssets();
            startGame("wiszace.xml");
        }
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ekran->planszaGry->wczytajPlansze(0, nr);
        return *ekran->planszaGry;
    }
    // A worker built from the board's own build record.
    void zbudujWorkera(Plansza& p) {
        worker.wyslijRekord(MessageType::BUILD_BOARD, p.komunikator()->positionBytes());
        ASSERT_TRUE(worker.kody().empty()) << "no ERROR while building";
    }
    template <class T>
    T& fizyka(int id) {
        auto* e = dynamic_cast<T*>(worker.scena().znajdzPrzeszkode(id));
        if (!e) throw std::runtime_error("no element " + std::to_string(id) + " of that kind in the worker");
        return *e;
    }
    // n STEPs; the frames they sent.
    std::vector<Ramka> kroki(int n) {
        std::vector<Ramka> ramki;
        for (int i = 0; i < n; ++i) {
            worker.wyslij(MessageType::STEP);
            for (const auto& m : worker.odbierz()) {
                EXPECT_EQ(m.code, MessageType::POSITIONS);
                if (m.code == MessageType::POSITIONS) ramki.push_back(Ramka::czytaj(m));
            }
        }
        return ramki;
    }

    PlayScreen* ekran = nullptr;
    SesjaWorkera worker;
};

}  // namespace

// A hook hangs on its chain under a static anchor: the anchor keeps the one
// point (2.5, 14) on both halves and shows the brown hook picture 3 px above
// it, and the chain runs from the hook's top to that point with the same
// links on both halves. A break report of another owner leaves it whole.
TEST_F(WiszaceNaPlanszy, AHookHangsOnItsChainUnderAStaticAnchorAlikeOnBothHalves) {
    Plansza& p = graj(1);
    zbudujWorkera(p);
    for (int kotwica : {1, 4}) {
        const Przeszkoda_Widok& widok = *p.przeszkody.at(kotwica);
        ASSERT_EQ(widok.pktZaczepu.size(), 1u);
        EXPECT_EQ(widok.pktZaczepu[0].x, 2.5);
        EXPECT_EQ(widok.pktZaczepu[0].y, 14);
        const Przeszkoda_Fizyka& f = *worker.scena().znajdzPrzeszkode(kotwica);
        ASSERT_EQ(f.pktZaczepu.size(), 1u);
        EXPECT_EQ(f.pktZaczepu[0].x, 2.5);
        EXPECT_EQ(f.pktZaczepu[0].y, 14);
        ASSERT_NE(widok.zaczepImg, nullptr);
        EXPECT_EQ(widok.teksturaZaczepu, "zaczep_brazowy");
        EXPECT_EQ(widok.zaczepImg->x(), 2.5f);
        EXPECT_EQ(widok.zaczepImg->y(), 11.0f) << "its top centre";
    }
    auto& hakWidok = dynamic_cast<Hak_Widok&>(*p.przeszkody.at(2));
    Hak_Fizyka& hak = fizyka<Hak_Fizyka>(2);
    ASSERT_TRUE(hakWidok.lancuch && hak.lancuch);
    ASSERT_EQ(hakWidok.lancuch->oczka.size(), hak.lancuch->przeszkody.size());
    for (std::size_t k = 0; k < hak.lancuch->przeszkody.size(); ++k) {
        EXPECT_EQ(hakWidok.lancuch->oczka[k]->id, 200 + static_cast<int>(k));
        EXPECT_EQ(hak.lancuch->przeszkody[k]->id, 200 + static_cast<int>(k));
        EXPECT_EQ(hakWidok.lancuch->oczka[k]->posY, hak.lancuch->przeszkody[k]->posY);
    }
    const Lacznik_Widok& gora = *hakWidok.lancuch->laczniki.front();
    EXPECT_EQ(gora.cialo1->id, 2);
    EXPECT_EQ(gora.anchor1.y, -16) << "from the hook's top";
    const Lacznik_Widok& dol = *hakWidok.lancuch->laczniki.back();
    EXPECT_EQ(dol.cialo2->id, 1);
    EXPECT_EQ(dol.anchor2.x, 2.5);
    EXPECT_EQ(dol.anchor2.y, 14);

    const std::size_t wszystkie = hakWidok.lancuch->laczniki.size();
    p.usunJointsa(5, 2, 200);  // another hook's report
    EXPECT_EQ(hakWidok.lancuch->laczniki.size(), wszystkie);
    p.usunJointsa(2, 2, 200);
    EXPECT_EQ(hakWidok.lancuch->laczniki.size(), wszystkie - 1);
}

// A hook hangs on its chain under a carrier as it does under an anchor: the
// free balloon keeps the one point (2.5, 14) on both halves and the chain
// runs from the hook's top to it. While the balloon rises, the hook follows
// below it on the taut chain (the solver lets a chain under a lifting balloon
// stretch, by less than a quarter of its length); a reset brings the balloon,
// the hook and every link back to their start poses with the chain whole in
// the new space, attempt after attempt.
TEST_F(WiszaceNaPlanszy, AHookHangsOnItsChainUnderACarrierAndAResetRestoresIt) {
    Plansza& p = graj(5);
    zbudujWorkera(p);
    const Przeszkoda_Widok& balonWidok = *p.przeszkody.at(1);
    ASSERT_EQ(balonWidok.pktZaczepu.size(), 1u);
    EXPECT_EQ(balonWidok.pktZaczepu[0].x, 2.5);
    EXPECT_EQ(balonWidok.pktZaczepu[0].y, 14);
    auto& balon = fizyka<Przeszkoda_Fizyka>(1);
    Hak_Fizyka& hak = fizyka<Hak_Fizyka>(2);
    ASSERT_EQ(balon.pktZaczepu.size(), 1u);
    EXPECT_EQ(balon.pktZaczepu[0].x, 2.5);
    EXPECT_EQ(balon.pktZaczepu[0].y, 14);
    ASSERT_TRUE(hak.lancuch);
    EXPECT_EQ(hak.lancuch->obiekt2, &balon);
    const auto& hakWidok = dynamic_cast<const Hak_Widok&>(*p.przeszkody.at(2));
    ASSERT_TRUE(hakWidok.lancuch);
    EXPECT_EQ(hakWidok.lancuch->laczniki.back()->cialo2->id, 1) << "the view's chain ends at the balloon too";
    EXPECT_EQ(hakWidok.lancuch->oczka.size(), hak.lancuch->przeszkody.size());

    auto rozstaw = [&] {
        return Przeszkoda_Fizyka::odlegloscZaczepow(hak, balon, hak.punktZaczepu(Hak::ZACZEP_LANCUCHA),
                                                    balon.punktZaczepu(0));
    };
    const double dlugoscLancucha = rozstaw();
    EXPECT_NEAR(dlugoscLancucha, 60, 1e-9) << "laid straight from the hook's top to the balloon's point";
    struct Poza {
        cpVect p;
        double kat;
    };
    auto pozy = [&] {
        std::vector<Poza> v{{balon.body.position(), balon.body.angle()}, {hak.body.position(), hak.body.angle()}};
        for (const auto& o : hak.lancuch->przeszkody) v.push_back({o->body.position(), o->body.angle()});
        return v;
    };
    const std::vector<Poza> start = pozy();

    worker.wyslij(MessageType::START);
    for (int podejscie = 0; podejscie < 2; ++podejscie) {
        double najdluzej = 0, naKoniec = 0;
        for (int i = 0; i < 120; ++i) {
            kroki(1);
            najdluzej = std::max(najdluzej, rozstaw());
            if (i >= 60) naKoniec = std::max(naKoniec, rozstaw());
            EXPECT_GT(hak.body.position().y, balon.body.position().y + 40) << "below its carrier";
        }
        EXPECT_LT(najdluzej, dlugoscLancucha * 1.25) << "on its chain";
        EXPECT_LT(balon.body.position().y, start[0].p.y - 20) << "the carrier rose";
        EXPECT_LT(hak.body.position().y, start[1].p.y - 20) << "and took the hook up with it";
        // The balloon's own dangling rope swings about the hook and lifts it
        // at times; the chain still comes taut under the lift.
        EXPECT_GT(naKoniec, dlugoscLancucha - 3) << "the chain taut under the carrier's lift";

        worker.wyslij(MessageType::RESET);
        EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::RESET_DONE});
        const std::vector<Poza> poResecie = pozy();
        ASSERT_EQ(poResecie.size(), start.size());
        for (std::size_t k = 0; k < start.size(); ++k) {
            EXPECT_EQ(poResecie[k].p.x, start[k].p.x) << k;
            EXPECT_EQ(poResecie[k].p.y, start[k].p.y) << k;
            EXPECT_EQ(poResecie[k].kat, start[k].kat) << k;
        }
        EXPECT_DOUBLE_EQ(rozstaw(), dlugoscLancucha);
        for (const auto& j : hak.lancuch->jointy) {
            EXPECT_EQ(j->space(), &worker.scena().space());
            EXPECT_TRUE(j->active());
        }
        worker.wyslij(MessageType::START);
    }
}

// Before the first Start each cable runs from the beam's hook point to the
// hook's, at its own length; the joints hold the start distances (the long
// beam's second one the first's, the short beam's first one to the hook's
// top), and once the attempt runs they keep the beams rigidly at those
// lengths while they swing.
TEST_F(WiszaceNaPlanszy, ABeamHangsRigidlyAtItsJointLengths) {
    Plansza& p = graj(1);
    zbudujWorkera(p);
    for (int id : {3, 6}) {
        auto& belka = dynamic_cast<Belka_Widok&>(*p.przeszkody.at(id));
        ASSERT_NE(belka.lacznik1, nullptr);
        EXPECT_EQ(belka.dzwiekiUderzen,
                  (std::vector<std::string>{"Deep_Hit1", "Deep_Hit2", "Deep_Hit3", "Deep_Hit4"}));
        for (const Lacznik_stalowy_Widok* l : {belka.lacznik1, belka.lacznik2}) {
            EXPECT_EQ(l->parent(), p.warstwaLin);
            const Wek2 a = l->cialo1->naPlanszy(l->anchor1), b = l->cialo2->naPlanszy(l->anchor2);
            EXPECT_FLOAT_EQ(l->x(), static_cast<float>(a.x));
            EXPECT_FLOAT_EQ(l->y(), static_cast<float>(a.y));
            EXPECT_NEAR(l->scaleY(), std::hypot(a.x - b.x, a.y - b.y) / 25, 1e-5);
            EXPECT_NEAR(l->rotation(), std::numbers::pi / 2 + std::atan2(a.y - b.y, a.x - b.x), 1e-5);
            EXPECT_EQ(l->cialo2->id, id - 1);
        }
        EXPECT_LT(p.warstwaLin->childIndex(belka.lacznik1), p.warstwaLin->childIndex(belka.lacznik2));
        EXPECT_EQ(belka.lacznik1->anchor2.x, -4);
        EXPECT_EQ(belka.lacznik2->anchor2.x, -1) << "the cables end at the hook's lower points";
    }
    Belka_Fizyka& dluga = fizyka<Belka_Fizyka>(3);
    Belka_Fizyka& krotka = fizyka<Belka_Fizyka>(6);
    EXPECT_EQ(dluga.material, "stal");
    EXPECT_EQ(krotka.material, "stal");
    const double d1 =
        Przeszkoda_Fizyka::odlegloscZaczepow(dluga, *dluga.obiektPowiazany, cpv(-10, -85), cpv(-4, 17));
    EXPECT_DOUBLE_EQ(dluga.joint->minLength(), d1);
    EXPECT_DOUBLE_EQ(dluga.joint2->minLength(), d1) << "the long beam's second joint takes the first's length";
    EXPECT_GT(std::abs(dlugosc(*dluga.joint2) - d1), 1.0) << "placed off its hook's line";
    EXPECT_EQ(krotka.joint->anchorB().y, -16) << "the short beam's first joint ends at the hook's top";
    EXPECT_DOUBLE_EQ(krotka.joint2->minLength(), dlugosc(*krotka.joint2));
    EXPECT_EQ(krotka.joint2->anchorA().x, 8) << "its physics holds (8, -55)";
    for (const Joint* j : {dluga.joint.get(), dluga.joint2.get(), krotka.joint.get(), krotka.joint2.get()}) {
        EXPECT_EQ(j->minLength(), j->maxLength());
        EXPECT_FALSE(j->breakable());
    }

    worker.wyslij(MessageType::START);
    const double katStartowy = dluga.body.angle();
    double najdalej = 0;
    for (int i = 0; i < 200; ++i) {
        kroki(1);
        for (const Joint* j : {dluga.joint.get(), krotka.joint.get(), krotka.joint2.get()})
            najdalej = std::max(najdalej, std::abs(dlugosc(*j) - j->minLength()));
    }
    EXPECT_LT(najdalej, 1.0) << "rigid from the first step";
    EXPECT_NEAR(dlugosc(*dluga.joint2), d1, 2.0) << "pulled until its second pair is as far apart as its first";
    EXPECT_GT(std::abs(dluga.body.angle() - katStartowy), 0.02) << "it swung";
}

// A hinge turns under gravity about its pin and nowhere else: its origin
// stays at its start position on every frame while it swings down; a reset
// puts it back at its start pose, pinned in the new space, and the next
// attempt swings exactly as the first.
TEST_F(WiszaceNaPlanszy, AHingeTurnsAboutItsPinAndAResetRestoresItsPose) {
    Plansza& p = graj(1);
    zbudujWorkera(p);
    std::map<int, cpVect> start;
    for (int id : {7, 8}) start[id] = fizyka<Zaczep_start_Fizyka>(id).body.position();
    worker.wyslij(MessageType::START);
    std::vector<float> katy[2];
    for (int podejscie = 0; podejscie < 2; ++podejscie) {
        for (const Ramka& r : kroki(90)) {
            for (int id : {7, 8}) {
                const Ramka::Cialo* c = r.znajdz(id);
                ASSERT_NE(c, nullptr);
                const auto& e = *worker.scena().znajdzPrzeszkode(id);
                // The solver corrects a joint's error softly: a px or so.
                EXPECT_NEAR(c->x, e.posX, 3.0) << id;
                EXPECT_NEAR(c->y, e.posY, 3.0) << id;
            }
            katy[podejscie].push_back(r.znajdz(7)->rot);
        }
        EXPECT_GT(*std::max_element(katy[podejscie].begin(), katy[podejscie].end()), 1.0)
            << "the left hinge's bar falls, turning clockwise";
        worker.wyslij(MessageType::RESET);
        EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::RESET_DONE});
        for (int id : {7, 8}) {
            auto& zawias = fizyka<Zaczep_start_Fizyka>(id);
            EXPECT_EQ(zawias.body.position().x, start[id].x) << "where the build put it";
            EXPECT_EQ(zawias.body.position().y, start[id].y);
            EXPECT_EQ(zawias.body.angle(), zawias.posRot);
            EXPECT_EQ(zawias.body.angularVelocity(), 0);
            EXPECT_EQ(zawias.pivot->space(), &worker.scena().space());
            EXPECT_TRUE(zawias.pivot->active());
            EXPECT_TRUE(zawias.material.empty()) << "not steel";
        }
        worker.wyslij(MessageType::START);
    }
    EXPECT_EQ(katy[0], katy[1]);
}

// A turned body starts where its record puts it: its origin, not its centre
// of gravity, at (posX, posY) and at posRot, so that a turned hinge's pin
// holds from the first STEP with no jump and a TNT crate on its side starts
// off no pipe. Built from records as BUILD_BOARD carries them; the first
// positions frame shows the hinges on their pins and the crate moved only by
// one STEP of gravity.
TEST(WiszaceWorker, ATurnedBodyStartsAtItsRecordsPose) {
    const std::string d = "com.zembrikon.elementy.dynamiczne::";
    struct Przypadek {
        int id;
        const char* rodzaj;
        double x, y, rot;
        bool przypiety;
    } przypadki[] = {{7, "Zaczep_start_L", 320, 330, -0.9, true},
                     {8, "Zaczep_start_P", 520, 330, 20.0 / 180.0 * std::numbers::pi, true},
                     {9, "Tnt", 700, 200, std::numbers::pi / 2, false}};
    SesjaWorkera worker;
    std::vector<RekordPrzeszkody> rekordy{rodzaje::rekord(0, rodzaje::PILKA, 50, -5000)};
    for (const Przypadek& c : przypadki) rekordy.push_back(rodzaje::rekord(c.id, d + c.rodzaj, c.x, c.y, c.rot));
    worker.zbuduj(rekordy, 5000);
    ASSERT_TRUE(worker.kody().empty());
    for (const Przypadek& c : przypadki) {
        const auto& e = *worker.scena().znajdzPrzeszkode(c.id);
        ASSERT_NE(e.body.centroid().x, 0.0) << c.rodzaj << ": a centre of gravity off the origin";
        EXPECT_NEAR(e.body.position().x, static_cast<float>(c.x), 0.01) << c.rodzaj;
        EXPECT_NEAR(e.body.position().y, static_cast<float>(c.y), 0.01) << c.rodzaj;
        EXPECT_NEAR(e.body.angle(), static_cast<float>(c.rot), 1e-6) << c.rodzaj;
    }
    worker.wyslij(MessageType::START);
    worker.wyslij(MessageType::STEP);
    const auto raporty = worker.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    const Ramka ramka = Ramka::czytaj(raporty[0]);
    // One STEP of free fall: each engine step moves by the velocity before
    // gravity adds its share.
    const int n = ScenaFizyki::SOLVER.substeps;
    const double h = ScenaFizyki::CZAS_KLATKI / n;
    const double spadek = 600 * h * h * n * (n - 1) / 2;
    for (const Przypadek& c : przypadki) {
        const Ramka::Cialo* r = ramka.znajdz(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->x, c.x, 0.01) << c.rodzaj;
        EXPECT_NEAR(r->y, c.y + (c.przypiety ? 0.0 : spadek), 0.01) << c.rodzaj;
    }
}

// The hung cloud swings about its partner's point on its two rigid lines; its
// reset puts its body into the new space once, never twice, and both joints
// hold again. The lines are laid once, ending 2 px short of the point.
TEST_F(WiszaceNaPlanszy, TheHungCloudSwingsOnItsLinesAndItsResetAddsItsBodyOnce) {
    Plansza& p = graj(1);
    zbudujWorkera(p);
    auto& widok = dynamic_cast<Chmura_podZaczep_1_Widok&>(*p.przeszkody.at(10));
    EXPECT_EQ(widok.typ, "dynamiczna");
    EXPECT_EQ(p.przeszkody.at(9)->teksturaZaczepu, "zaczep_niebieski");
    const Wek2 a = p.przeszkody.at(9)->naPlanszy(p.przeszkody.at(9)->pktZaczepu[0]);
    for (auto [linka, punkt] :
         {std::pair{widok.linka1, Chmura_podZaczep_1::P1}, std::pair{widok.linka2, Chmura_podZaczep_1::P2}}) {
        EXPECT_TRUE(linka->visible());
        const Wek2 pi = widok.naPlanszy(punkt);
        EXPECT_NEAR(linka->scaleX() * linka->texture()->width(), std::hypot(a.x - pi.x, a.y - pi.y) - 2, 1e-3);
        EXPECT_NEAR(linka->rotation(), std::atan2(a.y - pi.y, a.x - pi.x), 1e-5);
    }

    auto& chmura = fizyka<Chmura_podZaczep_1_Fizyka>(10);
    worker.wyslij(MessageType::START);
    chmura.body.setVelocity(cpv(300, 0));  // a push: it swings
    kroki(60);
    EXPECT_GT(std::abs(chmura.body.angle()), 0.05);
    for (const Joint* j : {chmura.joint.get(), chmura.joint2.get()})
        EXPECT_NEAR(dlugosc(*j), j->minLength(), 1.0) << "the partner's point keeps its place in the cloud's frame";

    worker.wyslij(MessageType::RESET);
    worker.odbierz();
    const auto& ciala = worker.scena().space().bodies();
    EXPECT_EQ(std::count(ciala.begin(), ciala.end(), &chmura.body), 1);
    EXPECT_EQ(chmura.body.position().x, chmura.posX);
    EXPECT_EQ(chmura.body.position().y, chmura.posY);
    EXPECT_EQ(chmura.body.angle(), 0);
    for (const Joint* j : {chmura.joint.get(), chmura.joint2.get()}) EXPECT_TRUE(j->active());
    const std::vector<Ramka> ramki = kroki(1);
    ASSERT_EQ(ramki.size(), 1u);
    EXPECT_EQ(std::count_if(ramki[0].ciala.begin(), ramki[0].ciala.end(),
                            [](const Ramka::Cialo& c) { return c.id == 10; }),
              1);
}

// Stopping an attempt brings the cables back: half transparent while they
// tween to their rest poses in 0.8 s, opaque once the second is back; the
// hinges' views return to their start poses.
TEST_F(WiszaceNaPlanszy, AResetTweensTheCablesBackToTheirRestPoses) {
    Plansza& p = graj(1);
    auto& belka = dynamic_cast<Belka_Widok&>(*p.przeszkody.at(3));
    p.startGry();
    klatki(60);
    EXPECT_GT(std::abs(belka.lacznik2->rotation() - belka.lacznik2->posRot), 0.01) << "re-laid as the beam swings";
    EXPECT_NE(p.przeszkody.at(7)->rotation(), 0.0f);
    p.stopGry();
    klatki(3);
    for (const Lacznik_stalowy_Widok* l : {belka.lacznik1, belka.lacznik2}) EXPECT_EQ(l->alpha(), 0.5f);
    klatki(60);
    for (const Lacznik_stalowy_Widok* l : {belka.lacznik1, belka.lacznik2}) {
        EXPECT_EQ(l->alpha(), 1.0f);
        EXPECT_NEAR(l->x(), l->posX, 1e-3);
        EXPECT_NEAR(l->y(), l->posY, 1e-3);
        EXPECT_NEAR(l->rotation(), l->posRot, 1e-4);
    }
    for (int id : {7, 8}) {
        const Przeszkoda_Widok& w = *p.przeszkody.at(id);
        EXPECT_NEAR(w.rotation(), w.posRot, 1e-5);
        EXPECT_NEAR(w.x(), w.posX, 1e-3);
    }
    p.wyczyscPlansze();
    EXPECT_EQ(p.warstwaLin->numChildren(), 0) << "the cables leave with the board";
}

// A board whose beam or hook cannot hang is refused whole at load with one
// line naming the board and the fault: a partner without the hook point a
// cable needs, or a partner that is not on the board.
TEST_F(WiszaceNaPlanszy, ABoardWhoseBeamOrHookCannotHangIsRefusedWithOneMessage) {
    struct Przypadek {
        unsigned nr;
        const char* blad;
    } przypadki[] = {
        {2, "set 0 board 2 refused: element 2: element 1 has no hook point 1 (it has 1)"},
        {3, "set 0 board 3 refused: element 2 hangs from element 9, which is not on the board"},
        {4, "set 0 board 4 refused: element 2 hangs from element 7, which is not on the board"},
    };
    graj(1);
    for (const auto& c : przypadki) {
        ekran->planszaGry->wyczyscPlansze();
        ekran->planszaGry->komunikator()->positionBytes().clear();
        testing::internal::CaptureStderr();
        Plansza& p = graj(c.nr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.blad) + "\n") << c.nr;
        EXPECT_TRUE(p.przeszkody.empty()) << c.nr;
        EXPECT_EQ(p.warstwaLin->numChildren(), 0) << c.nr;
        EXPECT_EQ(p.komunikator()->positionBytes().length(), 0u) << "no build record for board " << c.nr;
    }
}

// A worker given a short beam under a one-point anchor reports ERROR, builds
// the rest and never reads a hook point out of range.
TEST(WiszaceWorker, ABeamToAMissingHookPointIsAnErrorNotACrash) {
    SesjaWorkera worker;
    RekordPrzeszkody belka =
        rodzaje::rekord(2, "com.zembrikon.elementy.dynamiczne::Belka_stalowa_krotka", 200, 150);
    belka.idObiektPowiazany = 1;
    worker.zbuduj({rodzaje::rekord(0, rodzaje::PILKA, 50, 50),
                   rodzaje::rekord(1, "com.zembrikon.elementy.statyczne::Zaczep_czerwony", 200, 40), belka});
    EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::ERROR});
    worker.wyslij(MessageType::STEP);
    EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::POSITIONS});
}

// Magnets act on the beams as steel and leave the hinges alone: one update of
// a magnet between the short beam and the right hinge changes the beam's
// velocity and not the hinge's.
TEST_F(WiszaceNaPlanszy, AMagnetPullsABeamAndNotAHinge) {
    Plansza& p = graj(1);
    zbudujWorkera(p);
    worker.dodajSile(100, "com.zembrikon.elementy.sily.Magnes", 470, 265);
    ASSERT_TRUE(worker.kody().empty());
    auto& belka = fizyka<Belka_Fizyka>(6).body;
    auto& zawias = fizyka<Zaczep_start_Fizyka>(8).body;
    ASSERT_LT(cpvdist(belka.position(), cpv(470, 265)), 120);
    ASSERT_LT(cpvdist(zawias.position(), cpv(470, 265)), 120);
    belka.setVelocity(cpvzero);
    zawias.setVelocity(cpvzero);
    worker.scena().sily.at(100)->update();
    EXPECT_GT(cpvlength(belka.velocity()), 0.0) << "the beam is steel";
    EXPECT_EQ(zawias.velocity().x, 0.0) << "the hinge is not";
    EXPECT_EQ(zawias.velocity().y, 0.0);
}
