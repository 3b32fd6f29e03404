#include "PlanszaTestowa.h"
#include "TeksturyTestowe.h"
#include "workerSystem/RodzajeTestowe.h"

#include "elementy/dynamiczne/Pilka_Widok.h"
#include "managers/ManagerZyc.h"
#include "platform/display/TouchEvent.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

class PilkaWidokTest : public ::testing::Test {
protected:
    void SetUp() override { pilka = plansza.addChild(std::make_unique<Pilka_Widok>(0, 258, 100, 0.7, 3, 5, -1)); }

    TeksturyTestowe tekstury{{{"Pilka", 21, 21},
                              {"blur1_0001", 40, 10},
                              {"blur1_0002", 40, 10},
                              {"blur2_0001", 30, 8},
                              {"blur3_0001", 30, 12}}};
    PlanszaTestowa plansza;
    Pilka_Widok* pilka = nullptr;
};

}  // namespace

TEST_F(PilkaWidokTest, IgnoresTheRecordsTurnAndScaleAndStacksItsChildren) {
    EXPECT_FLOAT_EQ(pilka->x(), 258);
    EXPECT_FLOAT_EQ(pilka->y(), 100);
    EXPECT_FLOAT_EQ(pilka->rotation(), 0);
    EXPECT_DOUBLE_EQ(pilka->skala, 1);
    EXPECT_EQ(pilka->typ, "");
    ASSERT_EQ(pilka->numChildren(), 5);
    EXPECT_EQ(pilka->childAt(0), pilka->grafika);
    const platform::DisplayObject* obszar = pilka->childAt(1);
    EXPECT_FLOAT_EQ(obszar->scaleX(), 4);
    EXPECT_FLOAT_EQ(obszar->alpha(), 0.005f);
    EXPECT_EQ(pilka->childAt(2), pilka->animacja);
    EXPECT_EQ(pilka->childAt(3), pilka->smuga2);
    EXPECT_EQ(pilka->childAt(4), pilka->smuga3);
    EXPECT_EQ(pilka->animacja->numFrames(), 2);
    EXPECT_TRUE(pilka->animacja->loop());
    EXPECT_FLOAT_EQ(pilka->animacja->fps(), 16);
    // Streaks trail the centre; 2 and 3 run 7 px to either side of 1.
    EXPECT_FLOAT_EQ(pilka->animacja->pivotX(), 45);
    EXPECT_FLOAT_EQ(pilka->animacja->pivotY(), 5);
    EXPECT_FLOAT_EQ(pilka->smuga2->pivotX(), 40);
    EXPECT_FLOAT_EQ(pilka->smuga2->pivotY(), -3);
    EXPECT_FLOAT_EQ(pilka->smuga3->pivotX(), 40);
    EXPECT_FLOAT_EQ(pilka->smuga3->pivotY(), 13);
}

TEST_F(PilkaWidokTest, StreaksFollowTheVelocityAboveSixHundred) {
    const struct {
        double vx, vy;
        bool widoczne;
        double szybkosc, alfa, skalaX, kat;
    } przypadki[] = {
        {300.9, -300.9, false, 600, 0, 0, 0},  // each cut toward zero first
        {601, 0, true, 601, 0.1002, 0.4293, 0},
        {0, 1200, true, 1200, 0.2, 0.8571, std::numbers::pi / 2},
        {-2000, -1000, true, 3000, 0.5, 2.1429, std::atan2(-1000.0, -2000.0)},
        {9000, 0, true, 9000, 1.0, 6.4286, 0},  // opacity shows as 1 at most
        {-599.99, 0.99, false, 599, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.vx) + ", " + std::to_string(p.vy));
        pilka->setRotation(0.5f);
        pilka->predkoscX = p.vx;
        pilka->predkoscY = p.vy;
        pilka->update();
        EXPECT_DOUBLE_EQ(pilka->szybkosc, p.szybkosc);
        for (platform::MovieClip* smuga : {pilka->animacja, pilka->smuga2, pilka->smuga3}) {
            EXPECT_EQ(smuga->visible(), p.widoczne);
            if (p.widoczne) {
                EXPECT_NEAR(smuga->alpha(), p.alfa, 1e-4);
                EXPECT_NEAR(smuga->scaleX(), p.skalaX, 1e-4);
                EXPECT_FLOAT_EQ(smuga->scaleY(), 1);
                EXPECT_NEAR(smuga->rotation(), p.kat - 0.5, 1e-5);
            }
        }
    }
    pilka->predkoscX = 5000;
    pilka->update();
    pilka->ukryjSmugi();
    EXPECT_FALSE(pilka->smuga3->visible());
}

// A tap takes a unit of energy when there is any and always kicks; only the
// beginning of a touch counts, anywhere on the fourfold touch square.
TEST_F(PilkaWidokTest, TapTakesEnergyWhenThereIsAnyAndAlwaysKicks) {
    const struct {
        double energia, potem;
        bool bateria;
    } przypadki[] = {{0, 0, false}, {0.4, 0, true}, {5, 4, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.energia);
        ManagerZyc::instance().zapomnij();
        ManagerZyc::instance().life = p.energia;
        plansza.wywolania.clear();
        // 30 px beside the centre: outside the picture, inside the touch square.
        platform::TouchEvent e(1, platform::TouchPhase::Began, pilka->localToGlobal({30, 0}));
        platform::DisplayObject* cel = plansza.hitTest(plansza.globalToLocal(e.stagePoint()));
        ASSERT_NE(cel, nullptr);
        cel->dispatchEvent(e);
        EXPECT_DOUBLE_EQ(ManagerZyc::instance().ileZyc(), p.potem);
        std::vector<std::string> oczekiwane;
        if (p.bateria) oczekiwane.push_back("odswiezBaterie");
        oczekiwane.push_back("odbijPilke");
        EXPECT_EQ(plansza.wywolania, oczekiwane);
    }
    plansza.wywolania.clear();
    for (auto faza : {platform::TouchPhase::Moved, platform::TouchPhase::Ended}) {
        platform::TouchEvent e(2, faza, pilka->localToGlobal({0, 0}));
        pilka->dispatchEvent(e);
    }
    EXPECT_TRUE(plansza.wywolania.empty());
    ManagerZyc::instance().zapomnij();
}

// The kick adds 360 / mass straight up, at once, whatever the ball's turn;
// a ball kicked before Start leaves with it.
TEST(PilkaFizyka, KickIsStraightUpByItsMassAndAddsUp) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 258, 300, 1.0, 4.0)});
    s.odbierz();
    Przeszkoda_Fizyka& pilka = *s.scena().przeszkody[0];
    EXPECT_NEAR(pilka.masa, 3.8 * std::numbers::pi * 10.5 * 10.5 / 1000, 1e-9);  // the scale takes no part
    EXPECT_EQ(pilka.material, "stal");
    EXPECT_EQ(pilka.nazwa, "pilka");
    EXPECT_EQ(pilka.typ, "dynamiczna");
    EXPECT_FALSE(pilka.zniszczalny);
    s.wyslij(MessageType::BOUNCE_BALL);
    EXPECT_NEAR(pilka.body.velocity().y, -273.5, 0.05);
    EXPECT_EQ(pilka.body.velocity().x, 0);
    EXPECT_EQ(pilka.body.angularVelocity(), 0);
    s.wyslij(MessageType::BOUNCE_BALL);
    EXPECT_NEAR(pilka.body.velocity().y, -2 * 360 / pilka.masa, 1e-9);
    s.wyslij(MessageType::START);
    s.wyslij(MessageType::STEP);
    const Ramka ramka = Ramka::czytaj(s.odbierz().back());
    ASSERT_NE(ramka.znajdz(0), nullptr);
    EXPECT_LT(ramka.znajdz(0)->y, 300 - 8);
}

// The ball dropped onto scenery settles on its top: the piece is where both
// halves say, turned and scaled by the record, and the scenery stays out of
// the frames. After a reset the same attempt gives the same frames.
TEST(Scenografia, BallFallsOntoAStaticPieceAndRestsOnIt) {
    const struct {
        const char* rodzaj;
        double kat, skala;
        double spoczynekY;  // top of the piece minus the ball's radius
    } przypadki[] = {
        {"Rura_dlugi", 0, 1, 300 - 12 - 10.5},                       // y 8..31 of a 40 px box
        {"Zaczep_czerwony", 0, 2, 300 - 28 - 10.5},                  // y 1..29 of 30, doubled
        {"Zaczep_zolty", std::numbers::pi / 2, 1, 300 - 24 - 10.5},  // x 1..49 of 50, on end
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        // The attempt, then a reset and the same attempt again.
        SesjaWorkera s;
        const std::string klasa = std::string("com.zembrikon.elementy.statyczne::") + p.rodzaj;
        s.zbuduj({rekord(0, rodzaje::PILKA, 300, 40), rekord(1, klasa, 300, 300, p.kat, p.skala)}, 1000);
        ASSERT_TRUE(s.kody().empty());
        std::vector<Ramka> przebiegi[2];
        for (auto& ramki : przebiegi) {
            s.wyslij(MessageType::START);
            for (int i = 0; i < 600; ++i) {
                s.wyslij(MessageType::STEP);
                for (const auto& m : s.odbierz()) {
                    if (m.code == MessageType::POSITIONS) ramki.push_back(Ramka::czytaj(m));
                }
            }
            s.wyslij(MessageType::RESET);
            s.odbierz();
            const auto& scenografia = s.scena().przeszkody[1]->body;
            EXPECT_EQ(scenografia.position().x, 300);
            EXPECT_EQ(scenografia.position().y, 300);
            EXPECT_FLOAT_EQ(static_cast<float>(scenografia.angle()), static_cast<float>(p.kat));
            EXPECT_EQ(scenografia.space(), &s.scena().space());
        }
        ASSERT_EQ(przebiegi[0].size(), 600u);
        const Ramka& koniec = przebiegi[0].back();
        ASSERT_EQ(koniec.ciala.size(), 1u);
        EXPECT_NEAR(koniec.znajdz(0)->y, p.spoczynekY, 0.5);
        EXPECT_NEAR(koniec.znajdz(0)->x, 300, 0.5);
        EXPECT_NEAR(koniec.vy, 0, 1.0);
        for (std::size_t i = 0; i < przebiegi[0].size(); ++i) {
            ASSERT_EQ(przebiegi[0][i].znajdz(0)->y, przebiegi[1][i].znajdz(0)->y) << "frame " << i;
            ASSERT_EQ(przebiegi[0][i].znajdz(0)->x, przebiegi[1][i].znajdz(0)->x) << "frame " << i;
        }
    }
}
