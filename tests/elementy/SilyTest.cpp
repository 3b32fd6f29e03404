#include "workerSystem/RodzajeTestowe.h"

#include "support/RodzajeTabele.h"

#include "elementy/sily/Pochylnia_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/ScenaFizyki.h"
#include "math/Konwersja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

const std::string SPREZYNA = Sprezyna_Widok::KLASA;
const std::string POCHYLNIA = Pochylnia_Widok::KLASA;
constexpr double PI = std::numbers::pi;

}  // namespace

// The launch replaces the velocity by 660 px/s in the direction the spring
// faces, whatever the body brought, and keeps its spin.
TEST(SprezynaFizyka, LaunchFollowsTheSpringsRotationWhateverTheIncomingVelocity) {
    struct Case {
        double rot;
        cpVect przed;
        cpVect po;
    };
    const Case cases[] = {
        {0, cpv(0, 300), cpv(0, -660)},
        {0, cpv(-250, 1200), cpv(0, -660)},
        {PI / 2, cpv(0, 40), cpv(660, 0)},
        {PI, cpv(10, -90), cpv(0, 660)},
        {-PI / 2, cpv(0, 0), cpv(-660, 0)},
        {PI / 4, cpv(5, 5), cpv(660 / std::sqrt(2.0), -660 / std::sqrt(2.0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 100, 100)});
        s.dodajSile(4, SPREZYNA, 300, 300);
        s.ustawSile(4, 300, 300, c.rot);
        auto& pilka = s.scena().przeszkody[0]->body;
        pilka.setVelocity(c.przed);
        pilka.setAngularVelocity(2.5);
        s.scena().sily.at(4)->odbij(pilka);
        EXPECT_NEAR(pilka.velocity().x, c.po.x, 1e-3);  // the rotation travels as a 32-bit float
        EXPECT_NEAR(pilka.velocity().y, c.po.y, 1e-3);
        EXPECT_EQ(pilka.angularVelocity(), 2.5);
    }
}

// A ball falling on a spring is thrown back up at 660 px/s (less what gravity
// took since), the report names the spring's force id, and the kinematic
// spring itself stays where it was put.
TEST(SprezynaFizyka, FallingBallIsThrownUpAndTheBounceNamesTheForce) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 300, 150)});
    s.dodajSile(7, SPREZYNA, 300, 250);
    bool odbita = false;
    Ramka poOdbiciu;
    for (int i = 0; i < 120 && !odbita; ++i) {
        s.wyslij(MessageType::STEP);
        for (const platform::Message& m : s.odbierz()) {
            if (m.code == MessageType::SPRING_BOUNCE) {
                EXPECT_EQ(m.value(0), 7);
                odbita = true;
            } else if (m.code == MessageType::POSITIONS && odbita) {
                poOdbiciu = Ramka::czytaj(m);
            }
        }
    }
    ASSERT_TRUE(odbita);
    // At most two sub-steps of gravity (5 px/s each) after the launch.
    EXPECT_NEAR(poOdbiciu.vy, -660, 10.0 + 1e-9);
    EXPECT_LE(poOdbiciu.vy, -650);
    EXPECT_NEAR(poOdbiciu.vx, 0, 1e-9);
    const auto& sprezyna = s.scena().sily.at(7)->body;
    EXPECT_EQ(sprezyna.position().x, 300);
    EXPECT_EQ(sprezyna.position().y, 250);
}

// A spring that touches scenery reports the bounce but leaves the scenery's
// velocity alone: a static pipe does not turn into a conveyor under a ball
// landing on it, and the bobbing cloud keeps to its sine.
TEST(SprezynaFizyka, SceneryTouchingASpringIsNotThrown) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 400, 250), rekord(1, "com.zembrikon.elementy.statyczne::Rura_dlugi", 400, 320),
              rekord(2, "com.zembrikon.elementy.statyczne::Chmura_2", 150, 300)});
    s.dodajSile(3, SPREZYNA, 440, 330);
    s.dodajSile(4, SPREZYNA, 150, 300);
    s.ustawSile(3, 440, 330, PI / 2);
    s.wyslij(MessageType::START);
    std::vector<int> odbicia;
    for (int i = 0; i < 40; ++i) {
        s.wyslij(MessageType::STEP);
        for (const platform::Message& m : s.odbierz())
            if (m.code == MessageType::SPRING_BOUNCE) odbicia.push_back(Konwersja::naInt32(m.value(0)));
    }
    EXPECT_NE(std::find(odbicia.begin(), odbicia.end(), 3), odbicia.end()) << "the touch is reported";
    for (int id : {1, 2}) {
        const auto& cialo = s.scena().przeszkody[id]->body;
        EXPECT_EQ(cialo.velocity().x, 0) << id;
        EXPECT_EQ(cialo.velocity().y, 0) << id;
    }
    EXPECT_NEAR(s.scena().przeszkody[0]->body.velocity().x, 0, 1) << "the ball landed on the pipe is not carried";
}

// The ramp's upper plank is 26 px above its centre: a ball dropped on a flat
// ramp comes to rest on it; turned by 0.3 rad the ball rolls down to the right
// while the kinematic ramp does not move.
TEST(PochylniaFizyka, BallRestsOnTheUpperPlankAndRollsDownWhenTurned) {
    {
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 300, 250)});
        s.dodajSile(0, POCHYLNIA, 300, 300);
        Ramka r;
        for (int i = 0; i < 240; ++i) {
            s.wyslij(MessageType::STEP);
            r = Ramka::czytaj(s.odbierz().back());
        }
        ASSERT_NE(r.znajdz(0), nullptr);
        EXPECT_NEAR(r.znajdz(0)->y, 300 - 26 - 10.5, 0.6);
        EXPECT_NEAR(r.znajdz(0)->x, 300, 0.5);
    }
    {
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 280, 240)});
        s.dodajSile(0, POCHYLNIA, 300, 300);
        s.ustawSile(0, 300, 300, 0.3);
        Ramka r;
        for (int i = 0; i < 60; ++i) {
            s.wyslij(MessageType::STEP);
            r = Ramka::czytaj(s.odbierz().back());
        }
        ASSERT_NE(r.znajdz(0), nullptr);
        EXPECT_GT(r.znajdz(0)->x, 300);
        EXPECT_GT(r.vx, 0);
        EXPECT_EQ(r.znajdz(0), &r.ciala.front());  // the ramp is no part of the frame
        const auto& rampa = s.scena().sily.at(0)->body;
        EXPECT_EQ(rampa.position().x, 300);
        EXPECT_EQ(rampa.position().y, 300);
        EXPECT_FLOAT_EQ(static_cast<float>(rampa.angle()), 0.3f);
    }
}

// Each force's physics as its table gives it: the picture box and pieces of
// the three with a body (all kinematic, of the default material, placed by
// the drop), the label, and no shapes for the magnet and the slowing field.
TEST(SilyFizyka, EveryForcesBodyAndLabel) {
    struct Case {
        const char* klasa;
        const char* nazwa;
        double szer, wys;
        std::vector<testsupport::Polygon> kawalki;
    };
    const Case cases[] = {
        {"com.zembrikon.elementy.sily.Sprezyna", "sprezyna", 119, 59,
         {{{105, 33}, {60, 38}, {60, 42}, {105, 37}}, {{60, 42}, {60, 38}, {13, 32}, {13, 36}}}},
        {"com.zembrikon.elementy.sily.Pochylnia", "Pochylnia", 115, 60,
         {{{108, 7}, {105, 4}, {6, 4}, {4, 5}, {3, 14}, {107, 14}},
          {{108, 46}, {105, 42}, {5, 42}, {5, 54}, {106, 54}},
          {{3, 48}, {5, 54}, {5, 42}}}},
        {"com.zembrikon.elementy.sily.Wiatrak", "wiatrak", 65, 80,
         {{{43, 1.5}, {28, 1}, {6, 19}, {2, 34}, {8, 65}, {63, 47}, {62, 27}, {54, 10.5}},
          {{47, 75}, {59, 61}, {63, 47}, {8, 65}, {20, 76}, {32, 79}},
          {{17, 5}, {6, 19}, {28, 1}},
          {{3, 52}, {8, 65}, {2, 34}}}},
        {"com.zembrikon.elementy.sily.Magnes", "magnes", 0, 0, {}},
        {"com.zembrikon.elementy.sily.Spowalniacz", "spowalniacz", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klasa);
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 10, 10)});
        s.dodajSile(3, c.klasa, 400, 300);
        EXPECT_EQ(s.kody(), std::vector<int>{});
        ASSERT_EQ(s.scena().sily.count(3), 1u);
        const Sila_Fizyka& f = *s.scena().sily.at(3);
        EXPECT_EQ(f.nazwa, c.nazwa);
        EXPECT_EQ(f.typ, "sila");
        if (c.kawalki.empty()) {
            EXPECT_TRUE(f.body.shapes().empty());
            EXPECT_EQ(f.body.space(), nullptr);
            continue;
        }
        EXPECT_EQ(f.szer, c.szer);
        EXPECT_EQ(f.wys, c.wys);
        EXPECT_EQ(f.body.type(), platform::physics::BodyType::Kinematic);
        EXPECT_EQ(f.body.position().x, 400);
        EXPECT_EQ(f.body.position().y, 300);
        testsupport::sprawdzKawalki(f, c.szer, c.wys, c.kawalki, {0.4, 0.6, 0.8, 0.5, 0.005});
    }
}
