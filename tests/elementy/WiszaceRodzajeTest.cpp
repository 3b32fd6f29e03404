// The tables of the hanging kinds: steel beams, the hook, the start hinges
// and the hung cloud, both halves of each as the registries make them.

#include "workerSystem/RodzajeTestowe.h"
#include "elementy/PlanszaTestowa.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Fizyka.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Widok.h"
#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "support/RodzajeTabele.h"
#include "support/ZbudowaneAssety.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using rodzaje::rekord;
using testsupport::Polygon;

namespace {

const std::string D = "com.zembrikon.elementy.dynamiczne::";

// Both halves of one kind at (300, 200), turned by 0.3, at record scale 2
// (which none of these kinds' physics follows), as a board builds them: the
// physics twin through the scene.
struct Rodzaj {
    explicit Rodzaj(const std::string& nazwa) {
        sesja.zbuduj({rekord(0, rodzaje::PILKA, 10, 10), rekord(4, D + nazwa, 300, 200, 0.3, 2)});
        EXPECT_EQ(sesja.kody(), std::vector<int>{}) << "built without an error";
        widok = RejestrWidokow::instance().utworzPrzeszkode(D + nazwa, 4, 300, 200, 0.3, 2, 2, -1);
    }
    Przeszkoda_Fizyka& fizyka() { return *sesja.scena().przeszkody.at(1); }

    SesjaWorkera sesja;
    std::unique_ptr<Przeszkoda_Widok> widok;
};

const std::vector<std::string> GLEBOKIE = {"Deep_Hit1", "Deep_Hit2", "Deep_Hit3", "Deep_Hit4"};
const std::vector<std::string> DREWNO = {"64933517", "42073566", "42073580", "42073581"};

}  // namespace

// The long and the short steel beam: picture, each half's own hook points,
// box and pieces, steel, material, label and hit sounds.
TEST(Belki, EveryBeamsTable) {
    struct Case {
        const char* rodzaj;
        const char* tekstura;
        std::vector<cpVect> zaczepyWidoku;
        double szer, wys;
        std::vector<Polygon> kawalki;
        std::vector<cpVect> zaczepyFizyki;
    };
    const Case cases[] = {
        {"Belka_stalowa", "belka_stalowa", {{-10, -85}, {5, -85}}, 25, 190,
         {{{20, 190}, {23.5, 182}, {23.5, 6}, {1, 2}, {1, 190}}, {{20, 2}, {1, 2}, {23.5, 6}}},
         {{-10, -85}, {5, -85}}},
        {"Belka_stalowa_krotka", "belka_stalowa_krotka", {{-10, -55}, {5, -55}}, 25, 130,
         {{{20, 128}, {24, 122}, {24, 7}, {20, 3}, {2, 3}, {2, 128}}}, {{-10, -55}, {8, -55}}},
    };
    testsupport::ZbudowaneAssety assety;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        Rodzaj r(c.rodzaj);
        Przeszkoda_Fizyka& f = r.fizyka();
        EXPECT_EQ(f.szer, c.szer);
        EXPECT_EQ(f.wys, c.wys);
        testsupport::sprawdzKawalki(f, c.szer, c.wys, c.kawalki, {0.1, 0.6, 0.8, 0.9, 0.005});
        EXPECT_EQ(f.material, "stal");
        EXPECT_EQ(f.nazwa, c.rodzaj == std::string("Belka_stalowa") ? "belka_stalowa" : "belka_stalowa_krotka");
        EXPECT_FALSE(f.zniszczalny);
        testsupport::sprawdzPunkty(f.pktZaczepu, c.zaczepyFizyki);
        EXPECT_EQ(r.widok->grafika->texture()->name, c.tekstura);
        testsupport::sprawdzPunkty(r.widok->pktZaczepu, c.zaczepyWidoku);
        EXPECT_EQ(r.widok->dzwiekiUderzen, GLEBOKIE);
        EXPECT_EQ(r.widok->przesuniecieDlaGrafiki.x, 0);
        EXPECT_EQ(r.widok->przesuniecieDlaGrafiki.y, -5);
    }
}

// The hook: its three points on both halves, box, pieces, material, label;
// its picture, wooden hits and the offset of a hook picture on it.
TEST(Hak, TheHooksTable) {
    testsupport::ZbudowaneAssety assety;
    Rodzaj r("Hak");
    Przeszkoda_Fizyka& f = r.fizyka();
    const std::vector<cpVect> zaczepy = {{-4, 17}, {-1, 17}, {0, -16}};
    EXPECT_EQ(f.szer, 20);
    EXPECT_EQ(f.wys, 40);
    testsupport::sprawdzKawalki(f, 20, 40,
                                {{{8, 39.5}, {15, 37}, {15, 22}, {1, 6}, {3.5, 30}},
                                 {{15, 22}, {19, 10}, {16, 3}, {11, 1}, {4, 2}, {1, 6}}},
                                {0.1, 0.6, 0.8, 2.2, 0.005});
    EXPECT_EQ(f.nazwa, "Hak");
    EXPECT_EQ(f.material, "");
    testsupport::sprawdzPunkty(f.pktZaczepu, zaczepy);
    testsupport::sprawdzPunkty(r.widok->pktZaczepu, zaczepy);
    EXPECT_EQ(r.widok->grafika->texture()->name, "hak");
    EXPECT_EQ(r.widok->dzwiekiUderzen, DREWNO);
    EXPECT_EQ(r.widok->przesuniecieDlaGrafiki.x, 0);
    EXPECT_EQ(r.widok->przesuniecieDlaGrafiki.y, -5);
    EXPECT_EQ(r.widok->katZaczepu, 0);
}

// The left and right start hinge: picture and the point it turns about (17
// px left or right of its centre, at half its height), box, pieces, label,
// the default material, silent hits and the pin at the start position.
TEST(ZaczepyStartowe, EveryHingesTableAndPicturePivot) {
    struct Case {
        const char* rodzaj;
        const char* tekstura;
        double osX;  // the pivot from the picture's centre
        double szer, wys;
        std::vector<Polygon> kawalki;
    };
    const Case cases[] = {
        {"Zaczep_start_L", "zawias_L", -17, 43, 24,
         {{{13, 1}, {6, 5}, {5, 19}, {20, 19}, {19, 5}},
          {{12, 23}, {20, 19}, {5, 19}},
          {{2, 12}, {5, 19}, {6, 5}},
          {{19, 5}, {20, 19}, {47, 19}, {49, 12}, {46, 5}}}},
        {"Zaczep_start_P", "zawias_P", 17, 77, 23,
         {{{55, 19}, {57, 11}, {54, 5}, {47, 1}, {39, 5}, {39, 18}, {47, 22}},
          {{39, 18}, {39, 5}, {12, 5}, {10, 12}, {12, 18}}}},
    };
    testsupport::ZbudowaneAssety assety;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        Rodzaj r(c.rodzaj);
        auto& f = dynamic_cast<Zaczep_start_Fizyka&>(r.fizyka());
        EXPECT_EQ(f.szer, c.szer);
        EXPECT_EQ(f.wys, c.wys);
        testsupport::sprawdzKawalki(f, c.szer, c.wys, c.kawalki, {0.4, 0.6, 0.8, 0.5, 0.005});
        EXPECT_EQ(f.nazwa, c.rodzaj);
        EXPECT_EQ(f.material, "");
        ASSERT_NE(f.pivot, nullptr);
        EXPECT_EQ(f.pivot->bodyA(), &r.sesja.scena().kotwica());
        EXPECT_EQ(f.pivot->bodyB(), &f.body);
        EXPECT_EQ(f.pivot->anchorB().x, 0);
        EXPECT_EQ(f.pivot->anchorB().y, 0);
        EXPECT_NEAR(r.sesja.scena().kotwica().localToWorld(f.pivot->anchorA()).x, 300, 1e-9);
        EXPECT_NEAR(r.sesja.scena().kotwica().localToWorld(f.pivot->anchorA()).y, 200, 1e-9);

        platform::Image& obraz = *r.widok->grafika;
        ASSERT_NE(obraz.texture(), nullptr);
        EXPECT_EQ(obraz.texture()->name, c.tekstura);
        EXPECT_FLOAT_EQ(obraz.pivotX(), static_cast<float>(obraz.width() / 2 + c.osX));
        EXPECT_FLOAT_EQ(obraz.pivotY(), obraz.height() / 2);
        EXPECT_TRUE(r.widok->dzwiekiUderzen.empty()) << "hits are silent";
    }
}

// Every positions frame keeps 0.99 of a hinge's turning, and nothing else of
// its motion: a free spin halves in 69 frames.
TEST(ZaczepyStartowe, EachFrameKeepsNinetyNineHundredthsOfTheTurning) {
    for (const char* rodzaj : {"Zaczep_start_L", "Zaczep_start_P"}) {
        SCOPED_TRACE(rodzaj);
        Rodzaj r(rodzaj);
        Przeszkoda_Fizyka& f = r.fizyka();
        f.body.setAngularVelocity(4);
        f.body.setVelocity(cpv(3, -2));
        f.update();
        EXPECT_DOUBLE_EQ(f.body.angularVelocity(), 4 * 0.99);
        EXPECT_EQ(f.body.velocity().x, 3);
        EXPECT_EQ(f.body.velocity().y, -2);
        for (int i = 1; i < 69; ++i) f.update();
        EXPECT_NEAR(f.body.angularVelocity(), 2, 0.01);
    }
}

// The hung cloud: picture, its line pictures, the view's and the physics'
// kind texts; box, pieces, material and label.
TEST(ChmuraPodZaczep, TheHungCloudsTable) {
    testsupport::ZbudowaneAssety assety;
    Rodzaj r("Chmura_podZaczep_1");
    Przeszkoda_Fizyka& f = r.fizyka();
    EXPECT_EQ(f.szer, 135);
    EXPECT_EQ(f.wys, 80);
    testsupport::sprawdzKawalki(f, 135, 80,
                                {{{4, 62}, {18, 73}, {118, 72}, {119, 39}, {101, 24}, {67, 9}, {25, 23}, {6, 43}},
                                 {{129, 48}, {119, 39}, {118, 72}, {128, 64}},
                                 {{25, 23}, {67, 9}, {53, 4}, {43, 4}, {33, 10}}},
                                {1, 0.6, 0.8, 0.5, 0.005});
    EXPECT_EQ(f.nazwa, "chmuraZaczep");
    EXPECT_EQ(f.material, "");
    EXPECT_EQ(f.typ, "przeszkoda-dynamiczna");
    auto& w = dynamic_cast<Chmura_podZaczep_1_Widok&>(*r.widok);
    EXPECT_EQ(w.typ, "dynamiczna");
    EXPECT_EQ(w.grafika->texture()->name, "chmura_podZaczep_1");
    for (platform::Image* linka : {w.linka1, w.linka2}) {
        ASSERT_NE(linka, nullptr);
        EXPECT_EQ(linka->texture()->name, "linka3");
        EXPECT_EQ(linka->pivotX(), 0);
        EXPECT_EQ(linka->pivotY(), 0);
    }
    EXPECT_TRUE(w.dzwiekiUderzen.empty()) << "hits are silent";
}

// The hung cloud hangs by its points (-52, 14) and (48, 14) from its
// partner's hook point 0, at the start distances, on both halves: the joints
// hold them, the lines start at them and end 2 px short of the partner's
// point, which shows the blue hook picture.
TEST(ChmuraPodZaczep, HangsByItsTwoPointsFromItsPartnersPoint) {
    testsupport::ZbudowaneAssety assety;
    const std::string ZACZEP = "com.zembrikon.elementy.statyczne::Zaczep_zolty";  // hook point (0, -12)
    RekordPrzeszkody chmura = rekord(2, D + "Chmura_podZaczep_1", 300, 200);
    chmura.idObiektPowiazany = 1;
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 10, 10), rekord(1, ZACZEP, 300, 100), chmura});
    EXPECT_EQ(s.kody(), std::vector<int>{});
    auto& f = dynamic_cast<Chmura_podZaczep_1_Fizyka&>(*s.scena().przeszkody.at(2));
    const cpVect punkty[] = {{-52, 14}, {48, 14}};
    const platform::physics::Joint* jointy[] = {f.joint.get(), f.joint2.get()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(jointy[i], nullptr);
        EXPECT_EQ(jointy[i]->bodyA(), &s.scena().przeszkody.at(1)->body);
        EXPECT_EQ(jointy[i]->anchorA().x, 0);
        EXPECT_EQ(jointy[i]->anchorA().y, -12);
        EXPECT_EQ(jointy[i]->bodyB(), &f.body);
        EXPECT_EQ(jointy[i]->anchorB().x, punkty[i].x);
        EXPECT_EQ(jointy[i]->anchorB().y, punkty[i].y);
        const double d = std::hypot(punkty[i].x, 88 - (200 + punkty[i].y));
        EXPECT_NEAR(jointy[i]->minLength(), d, 1e-4);
        EXPECT_NEAR(jointy[i]->maxLength(), d, 1e-4);
    }

    PlanszaTestowa plansza;
    Przeszkoda_Widok* partner =
        plansza.addChild(RejestrWidokow::instance().utworzPrzeszkode(ZACZEP, 1, 300, 100, 0, 1, 0, -1));
    auto* w = plansza.addChild(RejestrWidokow::instance().utworzPrzeszkode(D + "Chmura_podZaczep_1", 2, 300, 200, 0,
                                                                          1, 0, 1));
    w->powiazObiekty(partner);
    ASSERT_NE(partner->zaczepImg, nullptr);
    EXPECT_EQ(partner->zaczepImg->texture()->name, "zaczep_niebieski");
    auto& cloud = dynamic_cast<Chmura_podZaczep_1_Widok&>(*w);
    platform::Image* linki[] = {cloud.linka1, cloud.linka2};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(linki[i]->x(), static_cast<float>(punkty[i].x));
        EXPECT_FLOAT_EQ(linki[i]->y(), static_cast<float>(punkty[i].y));
        EXPECT_NEAR(linki[i]->scaleX() * linki[i]->texture()->width(),
                    std::hypot(punkty[i].x, 88 - (200 + punkty[i].y)) - 2, 1e-3);
        EXPECT_TRUE(linki[i]->visible());
    }
}
