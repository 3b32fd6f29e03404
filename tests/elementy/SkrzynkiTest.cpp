#include "workerSystem/RodzajeTestowe.h"

#include "elementy/Pakiety.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/Skrzynka_Fizyka.h"
#include "elementy/dynamiczne/Skrzynka_Widok.h"
#include "elementy/dynamiczne/Skrzynki.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"
#include "math/Konwersja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

// Both halves of every kind: labels, material, polygons at their built size
// whatever the record's scale, the same hook points; the view's picture,
// points, sounds and hook picture.
TEST(SkrzynkiFizyka, BothHalvesOfEveryKindAgree) {
    platform::physics::Space space({0, 600}, 10);
    for (const OpisSkrzynki* o : Skrzynki::rodzaje()) {
        SCOPED_TRACE(o->rodzaj);
        auto fizyka = RejestrFizyki::instance().przeszkody.znajdz(klasa(*o) + "_Fizyka")(space, nullptr, 4, 300, 200,
                                                                                        0.3, 2.0, 2, 7);
        auto widok = RejestrWidokow::instance().utworzPrzeszkode(klasa(*o), 4, 300, 200, 0.3, 2.0, 2, 7);
        EXPECT_EQ(fizyka->typ, "dynamiczna");
        EXPECT_EQ(widok->typ, "dynamiczna");
        EXPECT_EQ(fizyka->body.type(), platform::physics::BodyType::Dynamic);
        EXPECT_EQ(fizyka->idObiektPowiazany, 7);
        EXPECT_EQ(widok->getIdObiektPowiazany(), 7);
        EXPECT_EQ(widok->getWarstwa(), 2u);
        EXPECT_EQ(fizyka->zniszczalny, o->zniszczalny);
        EXPECT_EQ(fizyka->material, o->material);
        double pole = 0;
        for (const auto& p : fizyka->body.shapes()) pole += p->area();
        double poleOpisu = 0;
        for (const auto& p : o->polygony) poleOpisu += std::fabs(cpAreaForPoly(static_cast<int>(p.size()), p.data(), 0));
        EXPECT_NEAR(pole, poleOpisu, 1e-6) << "built at scale 1";
        EXPECT_NEAR(fizyka->masa, poleOpisu * o->materialKsztaltow.density / 1000, 1e-9);
        ASSERT_EQ(fizyka->pktZaczepu.size(), widok->pktZaczepu.size());
        for (std::size_t i = 0; i < fizyka->pktZaczepu.size(); ++i) {
            EXPECT_EQ(fizyka->pktZaczepu[i].x, widok->pktZaczepu[i].x);
            EXPECT_EQ(fizyka->pktZaczepu[i].y, widok->pktZaczepu[i].y);
        }
        EXPECT_EQ(widok->pktyZaZniszczenie, o->pktyZaZniszczenie);
        EXPECT_EQ(widok->dzwiekiUderzen, o->dzwiekiUderzen);
        if (o->dzwiekiZniszczenia.empty()) {
            EXPECT_EQ(widok->dzwiekZniszczenia, "");
        } else {
            EXPECT_NE(std::find(o->dzwiekiZniszczenia.begin(), o->dzwiekiZniszczenia.end(), widok->dzwiekZniszczenia),
                      o->dzwiekiZniszczenia.end());
        }
        EXPECT_EQ(widok->teksturaZaczepu, o->teksturaZaczepu.empty() ? "zaczep" : o->teksturaZaczepu);
    }
}
