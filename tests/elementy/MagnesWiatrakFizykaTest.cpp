#include "workerSystem/RodzajeTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using rodzaje::rekord;

namespace {

const std::string MAGNES = "com.zembrikon.elementy.sily.Magnes";
const std::string WIATRAK = "com.zembrikon.elementy.sily.Wiatrak";
constexpr double PI = std::numbers::pi;
const cpVect V0 = cpv(30, -40);

struct PoUpdate {
    cpVect v;
    double w;
    double m;
};

// One element at `poz` moving at V0, one force at (400, 300) turned by rot,
// then one update of the force (no physics step, so nothing else moves it).
PoUpdate poJednymUpdate(const std::string& sila, const std::string& klasa, cpVect poz, double rot) {
    SesjaWorkera s;
    s.zbuduj({rekord(1, klasa, poz.x, poz.y)});
    s.dodajSile(0, sila, 400, 300);
    if (rot != 0) {
        s.ustawSile(0, 400, 300, rot);
    }
    auto& cialo = s.scena().przeszkody.at(0)->body;
    cialo.setVelocity(V0);
    s.scena().sily.at(0)->update();
    return {cialo.velocity(), cialo.angularVelocity(), cialo.mass()};
}

}  // namespace

// Around an unturned magnet at (400, 300): in the lane below the centre a
// steel body is damped to 0.65 and pushed 500 along the axis; elsewhere within
// 120 px it is damped to 0.96 and pulled by 1.5 x its offset from the centre;
// beyond the reach, or not steel, nothing happens. The lane is 40 px wide and
// begins 10 px behind the centre.
TEST(MagnesFizyka, LaneAndPullAroundTheMagnet) {
    enum Skutek { Pas, Przyciaganie, Nic };
    struct Case {
        const char* co;
        std::string klasa;
        cpVect poz;
        double rot;
        Skutek skutek;
    };
    const Case cases[] = {
        {"in the lane", rodzaje::PILKA, cpv(400, 350), 0, Pas},
        {"the lane's far end, 119 px", rodzaje::PILKA, cpv(400, 419), 0, Pas},
        {"past the reach along the lane, 121 px", rodzaje::PILKA, cpv(400, 421), 0, Nic},
        {"inside the lane's right edge", rodzaje::PILKA, cpv(419, 350), 0, Pas},
        {"outside the lane's right edge", rodzaje::PILKA, cpv(421, 350), 0, Przyciaganie},
        {"inside the lane's left edge", rodzaje::PILKA, cpv(381, 350), 0, Pas},
        {"outside the lane's left edge", rodzaje::PILKA, cpv(379, 350), 0, Przyciaganie},
        {"9 px behind the centre", rodzaje::PILKA, cpv(400, 291), 0, Pas},
        {"11 px behind the centre", rodzaje::PILKA, cpv(400, 289), 0, Przyciaganie},
        {"50 px across", rodzaje::PILKA, cpv(450, 300), 0, Przyciaganie},
        {"119 px across", rodzaje::PILKA, cpv(281, 300), 0, Przyciaganie},
        {"121 px across", rodzaje::PILKA, cpv(521, 300), 0, Nic},
        {"a steel box in the lane", rodzaje::STALOWA, cpv(400, 350), 0, Pas},
        {"a wooden box in the lane", rodzaje::SKRZYNKA, cpv(400, 350), 0, Nic},
        {"a wooden box pulled nowhere", rodzaje::SKRZYNKA, cpv(450, 300), 0, Nic},
        {"turned a quarter: the lane points left", rodzaje::PILKA, cpv(350, 300), PI / 2, Pas},
        {"turned a quarter: below is across", rodzaje::PILKA, cpv(400, 350), PI / 2, Przyciaganie},
        {"turned half: the lane points up", rodzaje::PILKA, cpv(400, 250), PI, Pas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        const PoUpdate p = poJednymUpdate(MAGNES, c.klasa, c.poz, c.rot);
        const double rot = static_cast<float>(c.rot);
        cpVect oczekiwana = V0;
        if (c.skutek == Pas) {
            oczekiwana = cpvadd(cpvmult(V0, 0.65), cpvmult(cpv(-std::sin(rot), std::cos(rot)), 500 / p.m));
        } else if (c.skutek == Przyciaganie) {
            oczekiwana = cpvadd(cpvmult(V0, 0.96), cpvmult(cpvsub(cpv(400, 300), c.poz), 1.5 / p.m));
        }
        EXPECT_NEAR(p.v.x, oczekiwana.x, 1e-4);
        EXPECT_NEAR(p.v.y, oczekiwana.y, 1e-4);
        EXPECT_NEAR(p.w, 0, 1e-9);  // the impulse acts at the body's centre
    }
    // The two figures the rules name: a ball in the lane gets 500 down, one 50 px
    // to the right is pulled by (-75, 0).
    const PoUpdate pas = poJednymUpdate(MAGNES, rodzaje::PILKA, cpv(400, 350), 0);
    EXPECT_NEAR((pas.v.y - V0.y * 0.65) * pas.m, 500, 1e-6);
    const PoUpdate bok = poJednymUpdate(MAGNES, rodzaje::PILKA, cpv(450, 300), 0);
    EXPECT_NEAR((bok.v.x - V0.x * 0.96) * bok.m, -75, 1e-6);
}

// In a fan's corridor (unturned at (400, 300), blowing to the left) a moving
// element gets (300 - distance) / 4 along the blowing direction each update;
// the corridor runs from 10 px behind the centre to 300 px in front and is
// 90 px wide; near its far corners the push turns into a weak pull. Scenery
// and other kinds of element are never pushed.
TEST(WiatrakFizyka, PushAcrossTheCorridor) {
    struct Case {
        const char* co;
        std::string klasa;
        cpVect poz;
        double rot;
        cpVect impuls;
    };
    const double naroznik = (std::sqrt(299.0 * 299 + 44 * 44) - 300) / 4;
    const double zBoku = -(300 - std::sqrt(100.0 * 100 + 44 * 44)) / 4;
    const Case cases[] = {
        {"100 px in front", rodzaje::PILKA, cpv(300, 300), 0, cpv(-50, 0)},
        {"exactly 300 px in front", rodzaje::PILKA, cpv(100, 300), 0, cpvzero},
        {"5 px behind the centre", rodzaje::PILKA, cpv(405, 300), 0, cpv(-73.75, 0)},
        {"11 px behind the centre", rodzaje::PILKA, cpv(411, 300), 0, cpvzero},
        {"44 px across", rodzaje::PILKA, cpv(300, 256), 0, cpv(zBoku, 0)},
        {"46 px across", rodzaje::PILKA, cpv(300, 346), 0, cpvzero},
        {"the far corner pulls", rodzaje::PILKA, cpv(101, 344), 0, cpv(naroznik, 0)},
        {"turned a quarter: blows up", rodzaje::PILKA, cpv(400, 200), PI / 2, cpv(0, -50)},
        {"turned a quarter: the old corridor", rodzaje::PILKA, cpv(300, 300), PI / 2, cpvzero},
        {"a wooden box", rodzaje::SKRZYNKA, cpv(300, 300), 0, cpv(-50, 0)},
        {"a moving obstacle", rodzaje::dynamiczna("przeszkoda-dynamiczna"), cpv(300, 300), 0, cpv(-50, 0)},
        {"scenery", rodzaje::dynamiczna("statyk"), cpv(300, 300), 0, cpvzero},
        {"a rope piece", rodzaje::dynamiczna("noHit"), cpv(300, 300), 0, cpvzero},
        {"the base kind", rodzaje::dynamiczna("przeszkoda"), cpv(300, 300), 0, cpvzero},
    };
    EXPECT_NEAR(naroznik, 0.56, 0.01);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        const PoUpdate p = poJednymUpdate(WIATRAK, c.klasa, c.poz, c.rot);
        EXPECT_NEAR((p.v.x - V0.x) * p.m, c.impuls.x, 1e-3);
        EXPECT_NEAR((p.v.y - V0.y) * p.m, c.impuls.y, 1e-3);
        EXPECT_NEAR(p.w, 0, 1e-9);
    }
}

// Through the worker: each STEP is two physics sub-steps and then the forces'
// update, so a ball at rest in a magnet's lane has gravity's 10 px/s damped
// before the push, and a ball in a fan's corridor keeps gravity and gets the
// push. The fan's housing is solid; the magnet has no body in the space.
TEST(MagnesWiatrakFizyka, EachStepUpdatesThePlacedForcesAfterItsSubSteps) {
    {
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 400, 350)});
        s.dodajSile(0, MAGNES, 400, 300);
        const double m = s.scena().przeszkody[0]->body.mass();
        s.wyslij(MessageType::STEP);
        const Ramka r = Ramka::czytaj(s.odbierz().back());
        EXPECT_NEAR(r.vx, 0, 1e-6);
        EXPECT_NEAR(r.vy, 10 * 0.65 + 500 / m, 1e-3);
        EXPECT_EQ(s.scena().space().bodies().size(), 2u);  // the anchor and the ball
    }
    {
        SesjaWorkera s;
        s.zbuduj({rekord(0, rodzaje::PILKA, 300, 300)});
        s.dodajSile(0, WIATRAK, 400, 300);
        const double m = s.scena().przeszkody[0]->body.mass();
        s.wyslij(MessageType::STEP);
        const Ramka r = Ramka::czytaj(s.odbierz().back());
        EXPECT_NEAR(r.vy, 10, 1e-6);
        // The push comes after the sub-steps, so the ball moved by gravity only.
        EXPECT_NEAR(r.vx, -(300 - std::hypot(100, r.ciala.at(0).y - 300)) / 4 / m, 1e-3);
        EXPECT_TRUE(s.scena().space().contains(s.scena().sily.at(0)->body));
    }
}

// A ball dropped on a fan's housing (above the corridor, so never pushed)
// lands on its top, 39 px above the centre; the kinematic housing stays put.
TEST(WiatrakFizyka, TheHousingIsSolidAndStaysPut) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 400, 150)});
    s.dodajSile(0, WIATRAK, 400, 300);
    float najnizej = 0;
    for (int i = 0; i < 120; ++i) {
        s.wyslij(MessageType::STEP);
        const Ramka r = Ramka::czytaj(s.odbierz().back());
        if (std::abs(r.ciala.at(0).x - 400) < 5) {
            najnizej = std::max(najnizej, r.ciala.at(0).y);
        }
    }
    EXPECT_GT(najnizej, 300 - 39 - 10.5 - 4);
    EXPECT_LT(najnizej, 300 - 39 - 10.5 + 4);
    const auto& wiatrak = s.scena().sily.at(0)->body;
    EXPECT_EQ(wiatrak.position().x, 400);
    EXPECT_EQ(wiatrak.position().y, 300);
}
