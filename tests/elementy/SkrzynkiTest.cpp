#include "workerSystem/RodzajeTestowe.h"
#include "elementy/PlanszaTestowa.h"
#include "support/RodzajeTabele.h"
#include "support/ZbudowaneAssety.h"

#include "elementy/Pakiety.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/Skrzynka_Fizyka.h"
#include "elementy/dynamiczne/Skrzynka_Widok.h"
#include "elementy/dynamiczne/Skrzynki.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"
#include "managers/SoundManager.h"
#include "math/Konwersja.h"
#include "platform/physics/Shape.h"
#include "platform/physics/Space.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

std::string klasa(const OpisSkrzynki& o) { return pakiet::klasa(pakiet::DYNAMICZNE, o.rodzaj); }

const std::string CHMURA_1 = "com.zembrikon.elementy.statyczne::Chmura_1";
const std::string CHMURA_2 = "com.zembrikon.elementy.statyczne::Chmura_2";
const std::string RURA = "com.zembrikon.elementy.statyczne::Rura_dlugi";

// Codes of the reports, with the element id they name.
struct Raport {
    int kod;
    int id;
    bool operator==(const Raport&) const = default;
};
std::vector<Raport> raporty(SesjaWorkera& s) {
    std::vector<Raport> out;
    for (const auto& m : s.odbierz())
        if (m.code == MessageType::HIT || m.code == MessageType::DESTROYED)
            out.push_back({m.code, Konwersja::naInt32(m.value(0))});
    return out;
}

constexpr int HIT = MessageType::HIT;
constexpr int DESTROYED = MessageType::DESTROYED;

}  // namespace

// Rated hits add up on the kinds that break and destroy them once the sum
// reaches their strength; steel and the double-hook box only report hits.
TEST(SkrzynkiFizyka, DamageAddsUpToTheStrengthOfTheKindsThatBreak) {
    struct Case {
        const OpisSkrzynki* rodzaj;
        std::vector<double> uderzenia;
        std::vector<int> kody;
    };
    const Case cases[] = {
        {&Skrzynki::Box_maly, {12, 11, 9}, {HIT, HIT, DESTROYED}},
        {&Skrzynki::Box_maly, {12, 11, 9, 40}, {HIT, HIT, DESTROYED, HIT}},  // broken once only
        {&Skrzynki::Box, {49.99}, {HIT}},
        {&Skrzynki::Box, {50}, {DESTROYED}},  // the strength in one blow
        {&Skrzynki::Paleta, {0.3, 79.7}, {HIT, DESTROYED}},
        {&Skrzynki::Box_stalowy, {500, 5000, 50000}, {HIT, HIT, HIT}},
        {&Skrzynki::Box_stalowy_maly, {5000}, {HIT}},
        {&Skrzynki::Box_maly_fragile, {5000}, {HIT}},
        {&Skrzynki::Tnt, {1.2, 0.9}, {HIT, DESTROYED}},
        {&Skrzynki::Bomb, {2}, {DESTROYED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj->rodzaj + " hit " + std::to_string(c.uderzenia.size()) + " times");
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 10, 10), rekord(5, klasa(*c.rodzaj), 400, 300)});
        Przeszkoda_Fizyka& e = *s.scena().przeszkody[1];
        s.odbierz();
        for (double u : c.uderzenia) e.takeHit(u);
        std::vector<Raport> oczekiwane;
        for (int kod : c.kody) oczekiwane.push_back({kod, 5});
        EXPECT_EQ(raporty(s), oczekiwane);
        const bool zniszczony = std::find(c.kody.begin(), c.kody.end(), DESTROYED) != c.kody.end();
        EXPECT_EQ(e.body.space() == nullptr, zniszczony);
    }
}

// A blast replaces the velocity of every other dynamic element strictly
// inside its radius by k x (R - d) away from its centre; static and
// kinematic bodies, and elements at its very centre, are left alone.
TEST(SkrzynkiFizyka, BlastSpeedsByDistanceAndKind) {
    struct Case {
        const char* nazwa;
        const OpisSkrzynki* wybuchowy;
        std::string cel;
        double d, kat;  // the target's centre from the blast's
        double predkosc;  // expected speed, away from the blast; 0: untouched
    };
    constexpr double PI = std::numbers::pi;
    const std::string BOX = klasa(Skrzynki::Box);
    const std::string STAL = klasa(Skrzynki::Box_stalowy);
    const Case cases[] = {
        {"TNT at its centre", &Skrzynki::Tnt, BOX, 0, 0, 0},
        {"TNT within 0.0001", &Skrzynki::Tnt, BOX, 0.00005, 0, 0},
        {"TNT at 100, a light box", &Skrzynki::Tnt, BOX, 100, 0, 1000},
        {"TNT at 100, a heavy steel box", &Skrzynki::Tnt, STAL, 100, PI, 1000},
        {"TNT at 100, the ball", &Skrzynki::Tnt, rodzaje::PILKA, 100, -PI / 2, 1000},
        {"TNT at 200, up and left", &Skrzynki::Tnt, BOX, 200, -2.5, 500},
        {"TNT at 299", &Skrzynki::Tnt, BOX, 299, 1, 5},
        {"TNT at its radius", &Skrzynki::Tnt, BOX, 300, 0, 0},
        {"TNT outside", &Skrzynki::Tnt, BOX, 450, 0, 0},
        {"TNT at 100, a static cloud", &Skrzynki::Tnt, CHMURA_1, 100, 0, 0},
        {"TNT at 100, the kinematic bobbing cloud", &Skrzynki::Tnt, CHMURA_2, 100, 0, 0},
        {"bomb at 50", &Skrzynki::Bomb, BOX, 50, 0.5, 700},
        {"bomb at 100, steel", &Skrzynki::Bomb, STAL, 100, 2, 350},
        {"bomb at 149", &Skrzynki::Bomb, BOX, 149, 0, 7},
        {"bomb at its radius", &Skrzynki::Bomb, BOX, 150, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        SesjaWorkera s;
        const double x = 1000 + c.d * std::cos(c.kat), y = 1000 + c.d * std::sin(c.kat);
        std::vector<RekordPrzeszkody> plansza;
        if (c.cel != rodzaje::PILKA) plansza.push_back(rekord(0, rodzaje::PILKA, 10, 10));
        plansza.push_back(rekord(c.cel == rodzaje::PILKA ? 0 : 2, c.cel, x, y));
        plansza.push_back(rekord(1, klasa(*c.wybuchowy), 1000, 1000));
        s.zbuduj(plansza);
        ASSERT_EQ(s.scena().przeszkody.size(), plansza.size());
        Przeszkoda_Fizyka& cel = *s.scena().przeszkody[plansza.size() - 2];
        Przeszkoda_Fizyka& wybuchowy = *s.scena().przeszkody.back();
        if (cel.body.type() == platform::physics::BodyType::Dynamic) cel.body.setVelocity(cpv(-40, 70));
        const cpVect przed = cel.body.velocity();
        s.odbierz();
        wybuchowy.takeHit(2);
        EXPECT_EQ(raporty(s), (std::vector<Raport>{{DESTROYED, 1}}));
        EXPECT_EQ(wybuchowy.body.space(), nullptr);
        const cpVect v = cel.body.velocity();
        if (c.predkosc == 0) {
            EXPECT_EQ(v.x, przed.x);
            EXPECT_EQ(v.y, przed.y);
        } else {
            // Positions travel as 32-bit floats in the build record.
            EXPECT_NEAR(v.x, c.predkosc * std::cos(c.kat), 1e-3);
            EXPECT_NEAR(v.y, c.predkosc * std::sin(c.kat), 1e-3);
        }
    }
}

// Two crates 100 px apart on a floor: the first flings the second at 1000
// into a wall, where its hit sets it off too.
TEST(SkrzynkiFizyka, TwoTntCratesChain) {
    SesjaWorkera s;
    // A long pipe at scale 3 is the floor, its top at 400 - 3 x 12; a
    // crate's lowest point lies 30.5 below its centre. A standing pipe is the wall.
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(1, klasa(Skrzynki::Tnt), 300, 364 - 30.5),
              rekord(2, klasa(Skrzynki::Tnt), 400, 364 - 30.5), rekord(3, RURA, 380, 400, 0, 3),
              rekord(4, RURA, 500, 330, std::numbers::pi / 2)});
    for (int i = 0; i < 30; ++i) s.wyslij(MessageType::STEP);
    EXPECT_EQ(raporty(s), std::vector<Raport>{}) << "both crates rest on the floor";
    s.scena().przeszkody[1]->takeHit(2);
    std::vector<int> zniszczone;
    for (int i = 0; i < 60; ++i) {
        s.wyslij(MessageType::STEP);
        for (const Raport& r : raporty(s))
            if (r.kod == DESTROYED) zniszczone.push_back(r.id);
    }
    EXPECT_EQ(zniszczone, (std::vector<int>{1, 2}));
}

// A body of four shapes landing across two pieces of a pipe touches it with
// several pairs of shapes at once and is rated once for that touch.
TEST(SkrzynkiFizyka, ABodyOfSeveralShapesIsRatedOncePerTouch) {
    SesjaWorkera s;
    // Rura_katDlugi's straight run (its top at y 8 of its box, up to x 41)
    // meets its bend at x 38; the pipe at 300 puts that seam at 288 to 291,
    // right under the bomb's flat bottom, which starts 5 px above it.
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(1, klasa(Skrzynki::Bomb), 290, 263 - 15.5 - 5),
              rekord(2, "com.zembrikon.elementy.statyczne::Rura_katDlugi", 300, 300)});
    Przeszkoda_Fizyka& bomba = *s.scena().przeszkody[1];
    ASSERT_EQ(bomba.body.shapes().size(), 4u);
    int klatka = 0;
    std::vector<Raport> trafienia;
    while (trafienia.empty() && ++klatka < 60) {
        s.wyslij(MessageType::STEP);
        trafienia = raporty(s);
    }
    int pary = 0;
    cpBodyEachArbiter(
        bomba.body.raw(), [](cpBody*, cpArbiter*, void* n) { ++*static_cast<int*>(n); }, &pary);
    EXPECT_GE(pary, 2) << "the touch is made by several pairs of shapes";
    EXPECT_EQ(trafienia, (std::vector<Raport>{{HIT, 1}}));
}

// A crate tied to something that carries no ropes still ends its own
// explosion: flings, leaves the space and is reported destroyed.
TEST(SkrzynkiFizyka, AnExplosiveWhosePartnerIsNoCarrierCompletesItsBlast) {
    SesjaWorkera s;
    RekordPrzeszkody tnt = rekord(1, klasa(Skrzynki::Tnt), 300, 300);
    tnt.idObiektPowiazany = 2;
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), tnt, rekord(2, klasa(Skrzynki::Box), 400, 300)});
    Przeszkoda_Fizyka& krata = *s.scena().przeszkody[1];
    ASSERT_EQ(krata.obiektPowiazany, s.scena().przeszkody[2].get());
    s.odbierz();
    krata.takeHit(3);
    EXPECT_EQ(raporty(s), (std::vector<Raport>{{DESTROYED, 1}}));
    EXPECT_EQ(krata.body.space(), nullptr);
    EXPECT_NEAR(s.scena().przeszkody[2]->body.velocity().x, 1000, 1e-6);
}

namespace {

using testsupport::Losowania;
using testsupport::Polygon;
const std::vector<std::string> DREWNO = {"64933517", "42073566", "42073580", "42073581"};
const std::vector<std::string> METAL = {"Metal_Barrel_Impact", "METAL-CRASH"};
const std::vector<std::string> PEKNIECIA = {"Wood_Box_Break_1", "Wood_Box_Break_2", "Wood_Box_Break_3",
                                            "Wood_Box_Break_4"};

}  // namespace

// The physics twin of every kind as its table gives it: picture box, pieces
// centred on the box at their built size whatever the record's scale,
// material, steel, strength, label and hook points.
TEST(SkrzynkiFizyka, EveryKindsBodyStrengthAndHookPoints) {
    struct Case {
        const char* rodzaj;
        double szer, wys;
        std::vector<Polygon> polygony;
        platform::physics::Material m;
        const char* stal;
        bool zniszczalny;
        double wytrzymalosc;
        const char* nazwa;
        std::vector<cpVect> zaczepy;
    };
    const Case cases[] = {
        {"Box", 45, 55, {{{43.5, 52}, {43, 10}, {42, 8}, {3, 8}, {2, 10}, {2, 52}}}, {0.2, 0.8, 0.38, 0.9, 0.005}, "",
         true, 50, "box maly", {{0, -30}}},
        // The two small boxes hang from the middle of their lid, (0, -15).
        {"Box_maly", 35, 40, {{{31, 35}, {31, 7}, {30, 5}, {5, 5}, {4, 7}, {4, 35}}}, {0.2, 0.8, 0.38, 0.9, 0.005}, "",
         true, 30, "box maly", {{0, -15}}},
        {"Box_maly_fragile", 35, 40, {{{33, 38}, {33, 7}, {31, 4}, {4, 4}, {2, 7}, {2, 38}}},
         {0.4, 0.6, 0.38, 2.4, 0.005}, "", false, 50, "box maly fragile", {{-4, -20}, {4, -20}}},
        {"Box_stalowy", 50, 60, {{{49, 57.5}, {49, 9}, {47, 6}, {3, 6}, {1, 9}, {1, 57.5}}},
         {0.1, 0.6, 0.8, 1.9, 0.005}, "stal", false, 50, "box stalowy", {{0, -30}}},
        {"Box_stalowy_maly", 35, 40, {{{34, 38}, {34, 7}, {32, 5}, {4, 5}, {2, 7}, {2, 38}}},
         {0.1, 0.6, 0.8, 1.8, 0.005}, "stal", false, 50, "box stalowy", {{0, -15}}},
        {"Paleta", 140, 25, {{{2, 1}, {2, 21}, {139, 21}, {139, 1}}}, {0.2, 0.8, 0.38, 1.2, 0.005}, "", true, 80,
         "paleta", {{0, -30}}},
        {"Tnt", 35, 65, {{{3, 60}, {18, 63}, {32, 60}, {32, 11}, {18, 5}, {17, 5}, {3, 11}}},
         {0.2, 0.6, 0.6, 1.4, 0.001}, "", true, 2, "tnt", {{1, -32}, {-1, -32}}},
        {"Bomb", 30, 35,
         {{{12, 5}, {11, 8}, {19, 8}, {18, 5}},
          {{5, 11}, {2, 17}, {2, 24}, {5, 29}, {25, 29}, {25, 12}, {19, 8}, {11, 8}},
          {{19, 33}, {25, 29}, {5, 29}, {11, 33}},
          {{25, 12}, {25, 29}, {27, 24}, {27, 17}}},
         {0.2, 0.6, 0.6, 2, 0.001}, "stal", true, 2, "bomb", {{0, -14}}},
    };
    platform::physics::Space space({0, 600}, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        auto f = RejestrFizyki::instance().przeszkody.znajdz(pakiet::klasa(pakiet::DYNAMICZNE, c.rodzaj) + "_Fizyka")(
            space, nullptr, 4, 300, 200, 0.3, 2.0, 2, 7);
        EXPECT_EQ(f->szer, c.szer);
        EXPECT_EQ(f->wys, c.wys);
        testsupport::sprawdzKawalki(*f, c.szer, c.wys, c.polygony, c.m);
        double pole = 0;
        for (const Polygon& p : c.polygony) pole += std::fabs(cpAreaForPoly(static_cast<int>(p.size()), p.data(), 0));
        EXPECT_NEAR(f->masa, pole * c.m.density / 1000, 1e-9);
        EXPECT_EQ(f->material, c.stal);
        EXPECT_EQ(f->zniszczalny, c.zniszczalny);
        EXPECT_EQ(f->wytrzymalosc, c.wytrzymalosc);
        EXPECT_EQ(f->nazwa, c.nazwa);
        testsupport::sprawdzPunkty(f->pktZaczepu, c.zaczepy);
    }
}

// The view of every kind as its table gives it: picture, hit sounds, the
// break sounds one of which each view draws, points, hook points and hook
// picture.
TEST(SkrzynkiWidok, EveryKindsPictureSoundsPointsAndHookPicture) {
    struct Case {
        const char* rodzaj;
        const char* tekstura;
        std::vector<std::string> uderzenia;
        std::set<std::string> pekniecia;
        std::uint32_t punkty;
        const char* teksturaZaczepu;
        double katZaczepu;  // degrees
        cpVect przesuniecie;
        std::vector<cpVect> zaczepy;
    };
    const std::set<std::string> WYBUCHY = {"Explosion", "Explosion2"};
    std::set<std::string> boxa(PEKNIECIA.begin(), PEKNIECIA.end());
    boxa.insert("Box_Break");
    const Case cases[] = {
        {"Box", "box", DREWNO, boxa, 150, "zaczep", 0, {0, 0}, {{0, -30}}},
        {"Box_maly", "box_maly", DREWNO, {PEKNIECIA.begin(), PEKNIECIA.end()}, 100, "zaczep", 0, {0, 0}, {{0, -15}}},
        {"Box_maly_fragile", "box_maly_fragile", DREWNO, {}, 150, "zaczepPodwojny", 180, {4, 5}, {{-4, -20}, {4, -20}}},
        {"Box_stalowy", "box_stalowy", METAL, {}, 150, "zaczep", 0, {0, 0}, {{0, -30}}},
        {"Box_stalowy_maly", "box_stalowy_maly", METAL, {}, 150, "zaczep", 0, {0, 0}, {{0, -15}}},
        {"Paleta", "paleta", DREWNO, {PEKNIECIA.begin(), PEKNIECIA.end()}, 300, "zaczep", 0, {0, 0}, {{0, -30}}},
        {"Tnt", "tnt", DREWNO, WYBUCHY, 450, "zaczep_oczko", 0, {-1, -5}, {{1, -32}, {-1, -32}}},
        {"Bomb", "bomb", DREWNO, WYBUCHY, 250, "zaczep_bomb", 0, {0, -3}, {{0, -14}}},
    };
    testsupport::ZbudowaneAssety assety;
    const Losowania los(testsupport::rowno(10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        const std::string klasa = pakiet::klasa(pakiet::DYNAMICZNE, c.rodzaj);
        std::set<std::string> pekniecia;
        for (int i = 0; i < 10; ++i) {
            auto w = RejestrWidokow::instance().utworzPrzeszkode(klasa, 4, 300, 200, 0.3, 2.0, 2, 7);
            if (!w->dzwiekZniszczenia.empty()) pekniecia.insert(w->dzwiekZniszczenia);
        }
        EXPECT_EQ(pekniecia, c.pekniecia) << "the break sounds, each drawn at one chance in as many";
        auto w = RejestrWidokow::instance().utworzPrzeszkode(klasa, 4, 300, 200, 0.3, 2.0, 2, 7);
        EXPECT_EQ(w->typ, "dynamiczna");
        ASSERT_NE(w->grafika, nullptr);
        ASSERT_NE(w->grafika->texture(), nullptr);
        EXPECT_EQ(w->grafika->texture()->name, c.tekstura);
        EXPECT_EQ(w->dzwiekiUderzen, c.uderzenia);
        EXPECT_EQ(w->pktyZaZniszczenie, c.punkty);
        EXPECT_EQ(w->getIdObiektPowiazany(), 7);
        EXPECT_EQ(w->getWarstwa(), 2u);
        testsupport::sprawdzPunkty(w->pktZaczepu, c.zaczepy);
        w->wlaczZaczep();
        ASSERT_NE(w->zaczepImg, nullptr);
        EXPECT_EQ(w->zaczepImg->texture()->name, c.teksturaZaczepu);
        EXPECT_FLOAT_EQ(w->zaczepImg->rotation(), static_cast<float>(c.katZaczepu * std::numbers::pi / 180));
        EXPECT_FLOAT_EQ(w->zaczepImg->x(), static_cast<float>(c.zaczepy[0].x + c.przesuniecie.x));
        EXPECT_FLOAT_EQ(w->zaczepImg->y(), static_cast<float>(c.zaczepy[0].y + c.przesuniecie.y));
    }
}

// The clip each kind breaks or explodes with, on a board: its texture
// prefixes over every draw (the bomb's middle one twice as likely), its
// frame rate and scale against a view of record scale 2, and whether the
// view leaves the board when the clip ends. The steel boxes have none.
TEST(SkrzynkiWidok, EveryKindsBreakClipRateScaleAndEnd) {
    struct Case {
        const char* rodzaj;
        std::map<std::string, int> prefiksy;  // prefix -> breaks of 8 at draws spread evenly over [0, 1)
        float fps;
        float skala;  // the clip's own, the view carrying the record's 2
        bool zdejmujeWidok;
    };
    const std::map<std::string, int> BOX = {
        {"box_explosion1_", 2}, {"box_explosion2_", 2}, {"box_explosion3_", 2}, {"box_explosion4_", 2}};
    const Case cases[] = {
        {"Box", BOX, 22, 1, false},
        {"Box_maly", BOX, 22, 1, true},
        {"Box_maly_fragile", BOX, 22, 1, true},
        {"Paleta", {{"paleta_explosion1_", 3}, {"paleta_explosion2_", 2}, {"paleta_explosion3_", 3}}, 22, 1, true},
        {"Tnt", {{"tnt_explosion_", 8}}, 30, 2.8f, false},
        {"Bomb", {{"bomb_explosion1_", 2}, {"bomb_explosion2_", 4}, {"bomb_explosion3_", 2}}, 24, 2.8f, false},
        {"Box_stalowy", {}, 0, 0, false},
        {"Box_stalowy_maly", {}, 0, 0, false},
    };
    testsupport::ZbudowaneAssety assety;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        std::map<std::string, int> prefiksy;
        for (int i = 0; i < 8; ++i) {
            const Losowania los({(i + 0.5) / 8});  // every draw of this view
            PlanszaTestowa plansza;
            auto* w = dynamic_cast<Skrzynka_Widok*>(plansza.addChild(RejestrWidokow::instance().utworzPrzeszkode(
                pakiet::klasa(pakiet::DYNAMICZNE, c.rodzaj), 4, 300, 200, 0, 2.0, 2, -1)));
            ASSERT_NE(w, nullptr);
            w->destroy();
            if (c.prefiksy.empty()) {
                EXPECT_EQ(w->animacja, nullptr);
                continue;
            }
            ASSERT_NE(w->animacja, nullptr);
            ++prefiksy[w->animacja->name()];
            EXPECT_EQ(w->animacja->fps(), c.fps);
            EXPECT_FLOAT_EQ(w->animacja->scaleX(), c.skala);
            EXPECT_FALSE(w->animacja->loop());
            EXPECT_GT(w->animacja->numFrames(), 0);
            platform::Juggler::main().advanceTime(5);
            EXPECT_EQ(w->animacja, nullptr) << "the clip goes back to its pool as it ends";
            const bool zdjety = std::count(plansza.wywolania.begin(), plansza.wywolania.end(), "zdejmijZniszczony");
            EXPECT_EQ(zdjety, c.zdejmujeWidok);
        }
        EXPECT_EQ(prefiksy, c.prefiksy);
    }
    platform::Juggler::main().purge();
}
