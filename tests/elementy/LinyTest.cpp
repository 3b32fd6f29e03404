// Ropes and chains on both halves: the twin layout, the board's refusals,
// and the views' breaks, repair and cracks, through the real board and the
// real worker.

#include "LinyTestowe.h"
#include "PlanszaZLinami.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lina_Fizyka.h"
#include "elementy/dynamiczne/Lacznik_lanucha_Widok.h"
#include "elementy/dynamiczne/Lacznik_linki_Widok.h"
#include "elementy/dynamiczne/Lacznik_stalowy_Widok.h"
#include "elementy/dynamiczne/Lina_Widok.h"
#include "elementy/dynamiczne/Oczko_zielonego_lancucha_Widok.h"
#include "elementy/dynamiczne/Sznurek_Widok.h"
#include "elementy/grafiki/PekniecieLiny.h"
#include "platform/physics/Joint.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "ui/StartButton.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pary = std::multiset<std::pair<int, int>>;

int idCiala(const platform::physics::Body* b) {
    return b ? dynamic_cast<const Przeszkoda_Fizyka*>(Obiekt_Fizyczny::zCiala(*b))->id : -1;
}

Pary paryJointow(const Lina_Fizyka& l) {
    Pary out;
    for (const auto& j : l.jointy) out.emplace(idCiala(j->bodyA()), idCiala(j->bodyB()));
    return out;
}

Pary paryLacznikow(const Lina_Widok& l) {
    Pary out;
    for (const Lacznik_Widok* c : l.laczniki) out.emplace(c->cialo1->id, c->cialo2->id);
    for (const Lacznik_Widok* c : l.zerwaneLaczniki) out.emplace(c->cialo1->id, c->cialo2->id);
    return out;
}

int ilePekniec(const platform::Sprite& warstwa) {
    int n = 0;
    for (int i = 0; i < warstwa.numChildren(); ++i) n += dynamic_cast<PekniecieLiny*>(warstwa.childAt(i)) != nullptr;
    return n;
}

class LinyNaPlanszy : public PlanszaZLinami {
protected:
    LinyNaPlanszy() : PlanszaZLinami("liny.xml") {}
};

}  // namespace

// The board sends its build record; a worker built from those very bytes
// lays out every rope kind with the board's link ids, the same start poses to
// the last bit and the same joint pairs, and its first positions frame names
// only views the board has.
TEST_F(LinyNaPlanszy, BothHalvesLayEveryRopeKindOutAlike) {
    Plansza& p = graj(1);
    ASSERT_FALSE(p.przeszkody.empty());
    SesjaWorkera worker;
    worker.wyslijRekord(MessageType::BUILD_BOARD, p.komunikator()->positionBytes());
    EXPECT_TRUE(worker.kody().empty()) << "no ERROR while building";

    std::set<int> idyWorkera;
    int linie = 0;
    for (const auto& element : worker.scena().przeszkody) {
        const std::vector<Lina_Fizyka*> fizyka = liny::liny(*element);
        if (fizyka.empty()) continue;
        const std::vector<Lina_Widok*> widok = linyWidoku(p, element->id);
        ASSERT_EQ(fizyka.size(), widok.size()) << "element " << element->id;
        for (std::size_t r = 0; r < fizyka.size(); ++r, ++linie) {
            const Lina_Fizyka& f = *fizyka[r];
            const Lina_Widok& w = *widok[r];
            ASSERT_EQ(f.przeszkody.size(), w.oczka.size()) << "element " << element->id << " rope " << r;
            for (std::size_t k = 0; k < f.przeszkody.size(); ++k) {
                const Przeszkoda_Fizyka& ogniwo = *f.przeszkody[k];
                const Przeszkoda_Widok& oczko = *w.oczka[k];
                EXPECT_EQ(ogniwo.id, oczko.id);
                EXPECT_EQ(ogniwo.posX, oczko.posX) << ogniwo.id;
                EXPECT_EQ(ogniwo.posY, oczko.posY) << ogniwo.id;
                EXPECT_EQ(ogniwo.posRot, oczko.posRot) << ogniwo.id;
                EXPECT_EQ(p.przeszkody.at(ogniwo.id), &oczko) << "the board moves the eye by the link's id";
                idyWorkera.insert(ogniwo.id);
            }
            EXPECT_EQ(paryJointow(f), paryLacznikow(w)) << "element " << element->id << " rope " << r;
        }
    }
    EXPECT_EQ(linie, 7) << "green and blue balloons, two ropes of Podwojny, two chains, the dangling rope";
    std::set<int> idyOgniw;
    for (const auto& [id, oczko] : p.ogniwa) idyOgniw.insert(id);
    EXPECT_EQ(idyWorkera, idyOgniw);
    ASSERT_EQ(linyWidoku(p, 13).size(), 1u);
    EXPECT_EQ(linyWidoku(p, 13)[0]->oczka.size(), 1u) << "a chain shorter than a link gets one";

    worker.wyslij(MessageType::START);
    worker.wyslij(MessageType::STEP);
    const auto raporty = worker.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    const Ramka ramka = Ramka::czytaj(raporty[0]);
    for (const auto& cialo : ramka.ciala) EXPECT_EQ(p.przeszkody.count(cialo.id), 1u) << cialo.id;
    for (int id : idyWorkera) EXPECT_NE(ramka.znajdz(id), nullptr) << "link " << id << " in the frame";
}

// A board whose rope cannot be tied is refused whole at load with one line
// naming the board and the fault: nothing is shown and nothing reaches the
// worker.
TEST_F(LinyNaPlanszy, ABoardWithARopeThatCannotBeTiedIsRefusedWithOneMessage) {
    struct Przypadek {
        unsigned nr;
        const char* blad;
    } przypadki[] = {
        {2, "set 0 board 2 refused: element 3: element 4 has no hook point 1 (it has 1)"},
        {3, "set 0 board 3 refused: element 5: link id 5000 is also the id of element 5000"},
        {4, "set 0 board 4 refused: element 3: link id 3000 is already a link of another rope"},
    };
    graj(1);
    for (const auto& c : przypadki) {
        ekran->planszaGry->wyczyscPlansze();
        ekran->planszaGry->komunikator()->positionBytes().clear();
        testing::internal::CaptureStderr();
        Plansza& p = graj(c.nr);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, std::string(c.blad) + "\n") << c.nr;
        EXPECT_TRUE(p.przeszkody.empty()) << c.nr;
        EXPECT_TRUE(p.ogniwa.empty()) << c.nr;
        EXPECT_EQ(p.warstwaLin->numChildren(), 0) << c.nr;
        EXPECT_EQ(p.komunikator()->positionBytes().length(), 0u) << "no build record for board " << c.nr;
        EXPECT_FALSE(ekran->Start_btn->visible()) << c.nr;
    }
}

// A worker given a rope that cannot be tied reports ERROR, leaves the rope's
// owner out, builds the rest and never reads a hook point out of range.
TEST(LinyWorker, ARopeToAMissingHookPointIsAnErrorNotACrash) {
    liny::zarejestruj();
    SesjaWorkera worker;
    RekordPrzeszkody wlasciciel = rodzaje::rekord(3, liny::PODWOJNY, 150, 100);
    wlasciciel.idObiektPowiazany = 4;
    worker.zbuduj({rodzaje::rekord(0, rodzaje::PILKA, 50, 50), wlasciciel,
                   rodzaje::rekord(4, "com.zembrikon.elementy.statyczne::Zaczep_zolty", 190, 250)});
    const auto raporty = worker.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    EXPECT_EQ(raporty[0].code, MessageType::ERROR);
    ASSERT_EQ(worker.scena().przeszkody.size(), 2u);
    EXPECT_EQ(worker.scena().przeszkody[1]->id, 4);
    worker.wyslij(MessageType::STEP);
    EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::POSITIONS});
}

// A report takes off only the connector of that ordered pair, with a crack
// at its first end; a crack is disposed when it has played, and so are the
// ones still playing when the board is cleared.
TEST_F(LinyNaPlanszy, ABreakTakesOffItsOwnConnectorWithACrackThatGoesWhenPlayed) {
    Plansza& p = graj(1);
    Lina_Widok& sznurek = *linyWidoku(p, 5).at(0);
    const std::size_t wszystkie = sznurek.laczniki.size();
    const int a = sznurek.oczka[2]->id, b = sznurek.oczka[3]->id;

    for (auto [x, y] : {std::pair{b, a}, std::pair{a, a + 50}, std::pair{9000, 9001}}) p.usunJointsa(5, x, y);
    p.usunJointsa(9, a, b);  // another owner's rope does not hold the pair
    EXPECT_EQ(sznurek.laczniki.size(), wszystkie);
    EXPECT_EQ(ilePekniec(*p.warstwaLin), 0);

    const Lacznik_Widok* lacznik = sznurek.laczniki[2];
    ASSERT_EQ(lacznik->cialo1->id, a);
    p.usunJointsa(5, a, b);
    p.usunJointsa(5, a, b);  // a repeat finds nothing
    EXPECT_EQ(sznurek.laczniki.size(), wszystkie - 1);
    ASSERT_EQ(sznurek.zerwaneLaczniki.size(), 1u);
    EXPECT_EQ(sznurek.zerwaneLaczniki[0], lacznik);
    EXPECT_EQ(lacznik->parent(), nullptr) << "off the rope layer";
    ASSERT_EQ(ilePekniec(*p.warstwaLin), 1);
    const auto* pekniecie = dynamic_cast<PekniecieLiny*>(p.warstwaLin->childAt(p.warstwaLin->numChildren() - 1));
    ASSERT_NE(pekniecie, nullptr);
    EXPECT_EQ(pekniecie->x(), lacznik->x());
    EXPECT_EQ(pekniecie->y(), lacznik->y());
    EXPECT_EQ(pekniecie->scaleX(), 2.0f);

    klatki(60);  // longer than its frames take
    EXPECT_EQ(ilePekniec(*p.warstwaLin), 0);

    p.usunJointsa(11, linyWidoku(p, 11)[0]->oczka[0]->id, linyWidoku(p, 11)[0]->oczka[1]->id);
    EXPECT_EQ(ilePekniec(*p.warstwaLin), 1);
    p.wyczyscPlansze();
    EXPECT_EQ(p.warstwaLin->numChildren(), 0);
    klatki(60);  // no callback of the cleared crack runs
}

// A partner destroyed under its chain (a crate breaking) takes the
// connectors that held it off as a break does: none is laid to the body that
// is gone, the other ropes keep theirs, and the reset brings them back.
TEST_F(LinyNaPlanszy, APartnerDestroyedTakesOffTheConnectorsThatHeldIt) {
    Plansza& p = graj(1);
    Lina_Widok& lancuch = *linyWidoku(p, 11).at(0);
    Lina_Widok& sznurek = *linyWidoku(p, 5).at(0);
    const std::size_t ogniwaLancucha = lancuch.laczniki.size(), ogniwaSznurka = sznurek.laczniki.size();
    const Przeszkoda_Widok* partner = p.przeszkody.at(12);
    p.startGry();
    klatki(10);
    p.zniszczPrzeszkode(12);
    EXPECT_EQ(lancuch.laczniki.size(), ogniwaLancucha - 1);
    for (const Lacznik_Widok* l : lancuch.laczniki) EXPECT_TRUE(l->cialo1 != partner && l->cialo2 != partner);
    ASSERT_EQ(lancuch.zerwaneLaczniki.size(), 1u);
    EXPECT_EQ(lancuch.zerwaneLaczniki[0]->parent(), nullptr) << "off the rope layer";
    EXPECT_EQ(sznurek.laczniki.size(), ogniwaSznurka);
    p.stopGry();
    klatki(60);
    EXPECT_EQ(lancuch.laczniki.size(), ogniwaLancucha);
    EXPECT_TRUE(lancuch.zerwaneLaczniki.empty());
}

// Stopping an attempt brings every connector back: the live ones tween to
// their rest pose in 0.8 s and the broken ones return with them; a chain
// whose every connector broke is mended when the 0.8 s are over.
TEST_F(LinyNaPlanszy, AResetMendsEveryRopeAndChainEvenWithEveryConnectorBroken) {
    Plansza& p = graj(5);
    Lina_Widok& lancuch = *linyWidoku(p, 2).at(0);
    ASSERT_EQ(lancuch.oczka.size(), 1u);
    ASSERT_EQ(lancuch.laczniki.size(), 2u);
    std::vector<std::pair<float, float>> spoczynek;
    for (const Lacznik_Widok* l : lancuch.laczniki) spoczynek.emplace_back(l->x(), l->scaleY());

    p.startGry();
    klatki(30);
    p.usunJointsa(2, 2, 200);
    p.usunJointsa(2, 200, 3);
    EXPECT_TRUE(lancuch.laczniki.empty());
    p.stopGry();
    klatki(2);
    EXPECT_TRUE(lancuch.laczniki.empty()) << "the broken ones wait for the eyes to come back";
    klatki(60);
    ASSERT_EQ(lancuch.laczniki.size(), 2u);
    EXPECT_TRUE(lancuch.zerwaneLaczniki.empty());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lancuch.laczniki[i]->parent(), p.warstwaLin);
        EXPECT_NEAR(lancuch.laczniki[i]->x(), spoczynek[i].first, 0.05);
        EXPECT_NEAR(lancuch.laczniki[i]->scaleY(), spoczynek[i].second, 0.01);
    }

    // A rope with one connector broken: the rest tween back and it returns.
    Plansza& q = graj(1);
    Lina_Widok& sznurek = *linyWidoku(q, 5).at(0);
    const std::size_t wszystkie = sznurek.laczniki.size();
    q.startGry();
    klatki(30);
    q.usunJointsa(5, sznurek.oczka[0]->id, sznurek.oczka[1]->id);
    q.stopGry();
    klatki(20);
    EXPECT_EQ(sznurek.laczniki.size(), wszystkie - 1);
    klatki(40);
    EXPECT_EQ(sznurek.laczniki.size(), wszystkie);
    for (const Lacznik_Widok* l : sznurek.laczniki) {
        // Laid from the eyes in their last frame of the return: within a
        // small fraction of a pixel of the rest pose.
        EXPECT_NEAR(l->x(), l->posX, 0.05);
        EXPECT_NEAR(l->rotation(), l->posRot, 0.01);
    }
}

// However far the links flew, the return leaves every connector on its eyes:
// an attempt stopped with one connector of a sagging rope broken and every
// connector of a chain, then, one frame into the return, the links of both
// and of the dangling rope put about 3,000 px away and turned, and the return
// begun again from there (a second stop's answer). Once it is over every
// connector is live, its A point on its first body within 0.05 px.
TEST_F(LinyNaPlanszy, AReturnLeavesEveryConnectorOnItsEyesHoweverFarTheLinksFlew) {
    Plansza& p = graj(1);
    std::vector<Lina_Widok*> liny;
    for (int id : {5, 11, 15})
        for (Lina_Widok* l : linyWidoku(p, id)) liny.push_back(l);
    ASSERT_EQ(liny.size(), 3u);
    std::size_t wszystkie = 0;
    for (const Lina_Widok* l : liny) wszystkie += l->laczniki.size();

    p.startGry();
    klatki(10);
    p.usunJointsa(5, liny[0]->oczka[0]->id, liny[0]->oczka[1]->id);
    const std::vector<Lacznik_Widok*> lancuch = liny[1]->laczniki;
    for (const Lacznik_Widok* c : lancuch) p.usunJointsa(11, c->cialo1->id, c->cialo2->id);
    ASSERT_TRUE(liny[1]->laczniki.empty()) << "the chain has every connector broken";
    p.stopGry();
    klatki(1);
    for (const Lina_Widok* l : liny) {
        for (std::size_t k = 0; k < l->oczka.size(); ++k) {
            const Przeszkoda_Widok& o = *l->oczka[k];
            p.ustawPrzeszkode(o.id, o.x() + 2100 + 7.0 * static_cast<double>(k), o.y() - 2100, o.rotation() + 2.5, 1);
        }
    }
    p.odswiezPrzeszkody();
    p.resetujPlansze();
    klatki(1);
    ASSERT_GT(liny[2]->oczka[0]->x(), 2000.0f) << "the return starts from far off";
    klatki(60);

    std::size_t zywe = 0;
    for (const Lina_Widok* l : liny) {
        EXPECT_TRUE(l->zerwaneLaczniki.empty());
        zywe += l->laczniki.size();
        for (const Lacznik_Widok* c : l->laczniki) {
            const Wek2 a = c->cialo1->naPlanszy(c->anchor1);
            EXPECT_NEAR(c->x(), a.x, 0.05) << c->cialo1->id << "-" << c->cialo2->id;
            EXPECT_NEAR(c->y(), a.y, 0.05) << c->cialo1->id << "-" << c->cialo2->id;
        }
    }
    EXPECT_EQ(zywe, wszystkie) << "every rope whole";
}

// Laying a connector from the two elements' current poses, for each kind:
// the picture runs from A toward B and reaches B at its divisor's length.
TEST(Lacznik, IsLaidFromAToBAndShowsItsKindsPicture) {
    Przeszkoda_Widok a(1, 100, 100, 0, 1), b(2, 100, 140, 0, 1);
    struct Przypadek {
        std::unique_ptr<Lacznik_Widok> lacznik;
        double dzielnik;
    };
    std::vector<Przypadek> przypadki;
    przypadki.push_back({std::make_unique<Lacznik_linki_Widok>(&a, &b, Wek2(), Wek2()), 8});
    przypadki.push_back({std::make_unique<Lacznik_lanucha_Widok>(&a, &b, Wek2(), Wek2()), 10});
    przypadki.push_back({std::make_unique<Lacznik_stalowy_Widok>(&a, &b, Wek2(), Wek2()), 25});
    for (auto& p : przypadki) {
        Lacznik_Widok& l = *p.lacznik;
        b.setPosition(100, 140);
        l.uloz();
        EXPECT_EQ(l.x(), 100);
        EXPECT_EQ(l.y(), 100);
        EXPECT_NEAR(l.rotation(), 0, 4e-6) << "hangs straight down from A";
        EXPECT_NEAR(l.scaleY(), 40 / p.dzielnik, 1e-6);
        EXPECT_EQ(l.scaleX(), 1);
        b.setPosition(100 + static_cast<float>(p.dzielnik), 100);
        l.uloz();
        EXPECT_NEAR(l.scaleY(), 1, 1e-6) << "a divisor apart: scale 1";
        b.setPosition(100, 100);
        l.uloz();
        EXPECT_EQ(l.scaleY(), 0) << "coincident points";
        EXPECT_NEAR(l.rotation(), p.dzielnik == 25 ? std::numbers::pi / 2 : 1.5708, 1e-6);
    }
    // The anchors turn with their element and ignore its scale.
    Przeszkoda_Widok c(3, 0, 0, std::numbers::pi / 2, 1);
    c.setScale(3);
    Lacznik_linki_Widok l(&c, &b, Wek2(0, 10), Wek2());
    l.uloz();
    EXPECT_NEAR(l.x(), -10, 1e-5);
    EXPECT_NEAR(l.y(), 0, 1e-5);
    for (auto [kolor, tekstura] : {std::pair{"brazowy", "lacznik_brazowy"}, std::pair{"zolty", "lacznik_zolty"},
                                   std::pair{"", "lacznik_niebieski"}, std::pair{"czerwony", "lacznik_niebieski"}})
        EXPECT_STREQ(Oczko_zielonego_lancucha_Widok::teksturaKoloru(kolor), tekstura);
}

// The dangling rope is shown and hidden as a whole: by its first connector
// against the window's sides and bottom, by its last against the top, the
// board's offset applied; a point on the edge counts as inside.
TEST_F(LinyNaPlanszy, TheDanglingRopeIsCulledAgainstTheWindow) {
    Plansza& p = graj(1);
    auto* sznurek = dynamic_cast<Sznurek_Widok*>(linyWidoku(p, 15).at(0));
    ASSERT_NE(sznurek, nullptr);
    ASSERT_EQ(sznurek->parent(), p.warstwaLin);
    Przeszkoda_Widok& wlasciciel = *p.przeszkody.at(15);
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    // Everything of the rope moved by (dx, dy) from its start, as frames do.
    auto przesun = [&](double dx, double dy) {
        p.ustawPrzeszkode(15, wlasciciel.posX + dx, wlasciciel.posY + dy, wlasciciel.posRot, 1);
        for (Przeszkoda_Widok* o : sznurek->oczka) p.ustawPrzeszkode(o->id, o->posX + dx, o->posY + dy, o->posRot, 1);
        p.odswiezPrzeszkody();
    };
    const Lacznik_Widok& f = *sznurek->laczniki.front();
    przesun(0, 0);
    EXPECT_TRUE(sznurek->visible());
    const double fx = f.x(), fy = f.y(), ly = sznurek->laczniki.back()->y();
    przesun(W - fx, 0);
    EXPECT_TRUE(sznurek->visible()) << "on the right edge";
    przesun(W - fx + 1, 0);
    EXPECT_FALSE(sznurek->visible()) << "beyond the right edge";
    przesun(-fx - 1, 0);
    EXPECT_FALSE(sznurek->visible()) << "beyond the left edge";
    przesun(0, H - fy + 1);
    EXPECT_FALSE(sznurek->visible()) << "its top below the bottom edge";
    przesun(0, -ly + 1);
    EXPECT_TRUE(sznurek->visible()) << "its end just inside the top edge";
    przesun(0, -ly - 1);
    EXPECT_FALSE(sznurek->visible()) << "its end above the top edge";
    p.setPosition(-100, 0);  // panned: the window moves over the board
    przesun(W - fx + 50, 0);
    EXPECT_TRUE(sznurek->visible());
    p.setPosition(0, 0);
}

// A tied balloon shows its partner's hook picture (the blue one turned over)
// and plays its hit sound above a hit of 0.5.
TEST_F(LinyNaPlanszy, TiedBalloonsShowTheirPartnersHook) {
    Plansza& p = graj(1);
    ASSERT_NE(p.przeszkody.at(6)->zaczepImg, nullptr);
    EXPECT_TRUE(p.przeszkody.at(6)->zaczepImg->visible());
    EXPECT_EQ(p.przeszkody.at(6)->zaczepImg->rotation(), 0);
    ASSERT_NE(p.przeszkody.at(8)->zaczepImg, nullptr);
    EXPECT_FLOAT_EQ(p.przeszkody.at(8)->zaczepImg->rotation(), static_cast<float>(std::numbers::pi));
    EXPECT_EQ(p.przeszkody.at(5)->dzwiekiUderzen, std::vector<std::string>{"22130319_balon"});
}
