#include "workerSystem/RodzajeTestowe.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/ChmuraKomin_Fizyka.h"
#include "elementy/statyczne/Komin.h"
#include "elementy/statyczne/Komin_Fizyka.h"
#include "platform/physics/Shape.h"
#include "support/RodzajeTabele.h"
#include "support/ZbudowaneAssety.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

const std::string CHMURA_2 = "com.zembrikon.elementy.statyczne::Chmura_2";
const std::string KOMIN = Komin::KLASA;

// The frames of the next `n` STEPs.
std::vector<Ramka> kroki(SesjaWorkera& s, int n) {
    std::vector<Ramka> out;
    for (int i = 0; i < n; ++i) {
        s.wyslij(MessageType::STEP);
        for (const auto& m : s.odbierz())
            if (m.code == MessageType::POSITIONS) out.push_back(Ramka::czytaj(m));
    }
    return out;
}

}  // namespace

// The cloud floats 30 px about its start, one step of its phase a frame, and
// starts over from phase 0 after a reset.
TEST(Chmura2Fizyka, BobsOnItsSineAndStartsOverAfterAReset) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(3, CHMURA_2, 400, 200, 0.2)});
    s.wyslij(MessageType::START);
    const std::vector<Ramka> ramki = kroki(s, 105);
    for (int klatka : {1, 52, 105}) {
        SCOPED_TRACE(klatka);
        const Ramka::Cialo* c = ramki[klatka - 1].znajdz(3);
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->y, 200 + 30 * std::sin(0.03 * klatka), 1e-3);
        EXPECT_FLOAT_EQ(c->x, 400);
        EXPECT_FLOAT_EQ(c->rot, 0.2f);
    }
    EXPECT_NEAR(ramki[0].znajdz(3)->y, 200.9, 0.001) << "0.9 px below its start after the first frame";
    EXPECT_EQ(s.scena().przeszkody[1]->body.velocity().y, 0) << "moved by its position, never by a velocity";

    s.wyslij(MessageType::RESET);
    s.odbierz();
    EXPECT_FLOAT_EQ(s.scena().przeszkody[1]->body.position().y, 200);
    s.wyslij(MessageType::START);
    EXPECT_NEAR(kroki(s, 1)[0].znajdz(3)->y, 200.9, 0.001);
}

// The smoke rises 6 x its scale a frame while it grows by a tenth up to full
// size, jumps back to the chimney's mouth once 1000 px up, and after a reset
// starts from scale 0.2. Its shapes always carry the scale its frames report.
TEST(KominFizyka, SmokeRisesGrowsStartsAgainAndResetsToAFifth) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(3, KOMIN, 400, 400)});
    ASSERT_EQ(s.scena().przeszkody.size(), 2u) << "the smoke is not one of the scene's elements";
    auto& komin = dynamic_cast<Komin_Fizyka&>(*s.scena().przeszkody[1]);
    ASSERT_NE(komin.chmura, nullptr);
    const double pelne = testsupport::poleKsztaltow(*komin.chmura) / (0.1 * 0.1);
    s.wyslij(MessageType::START);
    const std::vector<Ramka> ramki = kroki(s, 171);
    EXPECT_EQ(ramki[0].znajdz(3), nullptr) << "the chimney is never in a frame";
    struct Klatka {
        int nr;
        double skala, y;
    };
    const double pelna = 0.1 * std::pow(1.1, 25);
    const Klatka tabela[] = {
        {1, 0.11, 225 - 0.6},
        {25, pelna, 0},
        {170, pelna, 0},
        {171, 0.11, 225 - 0.6},
    };
    for (const Klatka& k : tabela) {
        SCOPED_TRACE(k.nr);
        const Ramka::Cialo* d = ramki[k.nr - 1].znajdz(300000);
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->x, 390);
        EXPECT_NEAR(d->skala, k.skala, 1e-5);
        if (k.y != 0) {
            EXPECT_NEAR(d->y, k.y, 1e-3);
        }
    }
    EXPECT_LT(ramki[169].znajdz(300000)->y, 225 - 1000 + 6.5) << "frame 170 is the last one on the way up";
    EXPECT_NEAR(testsupport::poleKsztaltow(*komin.chmura), pelne * 0.11 * 0.11, 1e-6 * pelne) << "the shapes follow the scale";

    s.wyslij(MessageType::RESET);
    s.odbierz();
    EXPECT_NEAR(komin.chmura->skala, 0.2, 1e-12);
    EXPECT_FLOAT_EQ(komin.chmura->body.position().y, 225);
    s.wyslij(MessageType::START);
    const std::vector<Ramka> poResecie = kroki(s, 18);
    EXPECT_NEAR(poResecie[0].znajdz(300000)->skala, 0.22, 1e-6);
    EXPECT_NEAR(poResecie[0].znajdz(300000)->y, 225 - 1.2, 1e-3);
    EXPECT_NEAR(poResecie[16].znajdz(300000)->skala, 0.2 * std::pow(1.1, 17), 1e-5);
    EXPECT_NEAR(poResecie[17].znajdz(300000)->skala, 0.2 * std::pow(1.1, 17), 1e-5) << "full size from there";
}

// Every chimney runs its own smoke under its id x 100000, spawned 10 px left
// of and 175 px above its start whatever its scale and rotation; ids whose
// smoke id would not fit 32 bits (or would be the ball's 0) are refused.
TEST(KominFizyka, SmokeIdsAndSpawnPointsPerChimney) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(1, KOMIN, 200, 400), rekord(2, KOMIN, 600, 300, 1.5708, 2),
              rekord(21474, KOMIN, 700, 400), rekord(-21474, KOMIN, 100, 400)});
    EXPECT_EQ(s.kody(), std::vector<int>{});
    s.wyslij(MessageType::START);
    const Ramka r = kroki(s, 1)[0];
    struct Dym {
        int id;
        float x, y;
    };
    for (const Dym& d : {Dym{100000, 190, 225}, Dym{200000, 590, 125}, Dym{2147400000, 690, 225},
                         Dym{-2147400000, 90, 225}}) {
        SCOPED_TRACE(d.id);
        const Ramka::Cialo* c = r.znajdz(d.id);
        ASSERT_NE(c, nullptr);
        EXPECT_FLOAT_EQ(c->x, d.x);
        EXPECT_NEAR(c->y, d.y - 0.6, 1e-3);
        EXPECT_EQ(c->rot, 0);
    }

    for (int id : {21475, -21475, 0}) {
        SCOPED_TRACE(id);
        SesjaWorkera zly;
        zly.zbuduj({rekord(0, rodzaje::PILKA, 30, 30), rekord(id, KOMIN, 200, 400)});
        EXPECT_EQ(zly.kody(), std::vector<int>{MessageType::ERROR});
        EXPECT_EQ(zly.scena().przeszkody.size(), 1u) << "the chimney is skipped whole";
        EXPECT_EQ(zly.scena().space().bodies().size(), 2u) << "the ball and the world anchor only";
    }
}

// The smoke pushes the falling ball back up like any kinematic body, but
// their contact is never rated.
TEST(KominFizyka, TheSmokeLiftsTheBallAndIsNeverRated) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 390, 100), rekord(3, KOMIN, 400, 400)});
    s.wyslij(MessageType::START);
    int trafienia = 0;
    bool uniesiona = false;
    float poprzednia = 100;
    // Until the smoke has left it, before the ball drops onto the chimney.
    for (int i = 0; i < 45; ++i) {
        s.wyslij(MessageType::STEP);
        for (const auto& m : s.odbierz()) {
            trafienia += m.code == MessageType::HIT;
            if (m.code != MessageType::POSITIONS) continue;
            const float y = Ramka::czytaj(m).znajdz(0)->y;
            uniesiona = uniesiona || y < poprzednia;
            poprzednia = y;
        }
    }
    EXPECT_TRUE(uniesiona);
    EXPECT_EQ(trafienia, 0);
}

// The bobbing cloud, the chimney and its smoke as their table gives them:
// picture, box, pieces, label and material; the smoke is built at a tenth of
// its size, the others at the record's scale.
TEST(RuchomaScenografia, EveryKindsTable) {
    testsupport::ZbudowaneAssety assety;
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 10, 10), rekord(1, CHMURA_2, 300, 200, 0, 2), rekord(2, KOMIN, 600, 500, 0, 2)});
    EXPECT_EQ(s.kody(), std::vector<int>{});
    const platform::physics::Material domyslny{0.4, 0.6, 0.8, 0.5, 0.005};

    Przeszkoda_Fizyka& chmura = *s.scena().przeszkody.at(1);
    EXPECT_EQ(chmura.szer, 135);
    EXPECT_EQ(chmura.wys, 75);
    EXPECT_EQ(chmura.body.shapes().size(), 3u);
    EXPECT_EQ(chmura.body.shapes()[0]->material().density, domyslny.density);
    EXPECT_EQ(chmura.nazwa, "chmura 2");

    auto& komin = dynamic_cast<Komin_Fizyka&>(*s.scena().przeszkody.at(2));
    EXPECT_EQ(komin.szer, 95);
    EXPECT_EQ(komin.wys, 375);
    testsupport::sprawdzKawalki(komin, 95, 375,
                                {{{61, 9}, {48, 6}, {30, 6}, {17, 9}, {8, 15}, {8, 365}, {70, 16}},
                                 {{70, 367}, {70, 16}, {8, 365}}},
                                domyslny, 2);
    EXPECT_EQ(komin.nazwa, "komin2");

    ASSERT_NE(komin.chmura, nullptr);
    const ChmuraKomin_Fizyka& dym = *komin.chmura;
    EXPECT_EQ(dym.szer, 110);
    EXPECT_EQ(dym.wys, 75);
    EXPECT_EQ(dym.skala, 0.1);
    ASSERT_EQ(dym.body.shapes().size(), 3u);
    const platform::physics::Material& m = dym.body.shapes()[0]->material();
    EXPECT_EQ(m.elasticity, 0.2);
    EXPECT_EQ(m.dynamicFriction, 0.8);
    EXPECT_EQ(m.staticFriction, 0.38);
    EXPECT_EQ(m.density, 0.9);
    EXPECT_EQ(m.rollingFriction, 0.005);
    EXPECT_EQ(dym.nazwa, "chmuraKomin");

    const std::pair<std::string, const char*> obrazy[] = {
        {CHMURA_2, "chmura_2"}, {KOMIN, "komin"}, {Komin::KLASA_DYMU, "chmuraKomin"}};
    for (const auto& [klasa, tekstura] : obrazy) {
        auto w = RejestrWidokow::instance().utworzPrzeszkode(klasa, 3, 300, 200, 0, 1, 0, -1);
        EXPECT_EQ(w->grafika->texture()->name, tekstura);
        EXPECT_TRUE(w->dzwiekiUderzen.empty()) << klasa << ": hits are silent";
    }
}
