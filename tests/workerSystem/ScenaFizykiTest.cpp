/*
 * Drives a real worker through its messages and checks both what it reports and what state the
 * scene is left in. A typical test builds a board, drains the reports of the build, acts, then
 * compares the codes that follow in exact order. The tests go from dispatch and failures through
 * report order, falling and landing, linking, frames, hit rating and scaling to reset and
 * repeatability. Some set fields of the scene directly, such as recorded velocities or damage, to
 * reach a state without having to simulate it. The sizes of the kinds from RodzajeTestowe (box 20
 * x 20, block 200 x 20, spring 40 x 10) underlie the distances used.
 */
#include "RodzajeTestowe.h"

#include "elementy/dynamiczne/Pilka_Fizyka.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using rodzaje::rekord;

namespace {

int policz(const std::vector<int>& kody, int kod) { return static_cast<int>(std::count(kody.begin(), kody.end(), kod)); }

}  // namespace

// Every code of the main side reaches its handler; other values are dropped.
TEST(SimulationWorkerDispatch, EveryCodeReachesItsHandler) {
    // check() receives the codes sent during act() alone, because the loop drains the reports of
    // the build first.
    struct Case {
        const char* name;
        std::function<void(SesjaWorkera&)> act;
        std::function<void(SesjaWorkera&, const std::vector<int>&)> check;
    };
    const std::vector<Case> cases = {
        {"BOARD_HEIGHT", [](SesjaWorkera& s) { s.wyslij(MessageType::BOARD_HEIGHT, {612}); },
         [](SesjaWorkera& s, const std::vector<int>& k) {
             EXPECT_EQ(s.scena().wysOkna, 612);
             EXPECT_TRUE(k.empty());
         }},
        {"BUILD_BOARD", [](SesjaWorkera&) {},
         [](SesjaWorkera& s, const std::vector<int>&) {
             // Elements keep the order of their records: index 0 is the ball and index 1 the box.
             ASSERT_EQ(s.scena().przeszkody.size(), 2u);
             EXPECT_EQ(s.scena().przeszkody[0]->nazwa, "pilka");
             EXPECT_EQ(s.bajty->length(), 0u);  // emptied after reading
         }},
        {"START", [](SesjaWorkera& s) { s.wyslij(MessageType::START); },
         [](SesjaWorkera& s, const std::vector<int>&) {
             // START gives the box the velocity (50, 0) from its record's extra action; the ball's
             // record has none, so the ball stays at rest.
             EXPECT_EQ(s.scena().przeszkody[1]->body.velocity().x, 50);
             EXPECT_EQ(s.scena().przeszkody[0]->body.velocity().x, 0);
         }},
        {"STEP", [](SesjaWorkera& s) { s.wyslij(MessageType::STEP); },
         [](SesjaWorkera&, const std::vector<int>& k) { EXPECT_EQ(k, std::vector<int>{MessageType::POSITIONS}); }},
        {"ADD_FORCE", [](SesjaWorkera& s) { s.dodajSile(3, rodzaje::SPREZYNA, 40, 50); },
         [](SesjaWorkera& s, const std::vector<int>&) {
             // Forces are looked up by id, not by position as elements are.
             ASSERT_EQ(s.scena().sily.count(3), 1u);
             EXPECT_EQ(s.scena().sily[3]->body.position().x, 40);
             EXPECT_EQ(s.scena().sily[3]->body.space(), &s.scena().space());
         }},
        {"UPDATE_FORCE",
         [](SesjaWorkera& s) {
             s.dodajSile(3, rodzaje::POLE, 40, 50);
             platform::ByteBuffer b;
             Rekordy::zapiszPozycjeSily(b, {3, 70, 80, 0.5});
             s.wyslijRekord(MessageType::UPDATE_FORCE, b);
         },
         [](SesjaWorkera& s, const std::vector<int>&) {
             EXPECT_EQ(s.scena().sily[3]->x, 70);
             // 0.5 survives the 32-bit float in the record unchanged, so exact equality holds.
             EXPECT_EQ(s.scena().sily[3]->rotation, 0.5);
             EXPECT_EQ(s.scena().sily[3]->body.space(), nullptr);  // shapeless: never in a space
         }},
        {"REMOVE_FORCE",
         [](SesjaWorkera& s) {
             s.dodajSile(3, rodzaje::SPREZYNA, 40, 50);
             platform::ByteBuffer b;
             Rekordy::zapiszUsunSile(b, 3);
             s.wyslijRekord(MessageType::REMOVE_FORCE, b);
         },
         [](SesjaWorkera& s, const std::vector<int>& k) {
             EXPECT_TRUE(s.scena().sily.empty());
             EXPECT_TRUE(k.empty());
         }},
        {"CREATE_DEFORMERS",
         [](SesjaWorkera& s) {
             // The counter is shared by the whole process, so it has to be cleared before this
             // case counts.
             rodzaje::liczbaDeformatorow() = 0;
             s.dodajSile(4, rodzaje::POLE, 0, 0);
             s.dodajSile(5, rodzaje::SPREZYNA, 0, 0);
             s.wyslij(MessageType::CREATE_DEFORMERS, {4});
             s.wyslij(MessageType::CREATE_DEFORMERS, {5});  // not a slowing field
             s.wyslij(MessageType::CREATE_DEFORMERS, {9});  // not placed
         },
         [](SesjaWorkera&, const std::vector<int>& k) {
             // The field with id 4 is built once; id 5, which is a spring, and id 9, which does
             // not exist, answer one ERROR each.
             EXPECT_EQ(rodzaje::liczbaDeformatorow(), 1);
             EXPECT_EQ(k, (std::vector<int>{MessageType::ERROR, MessageType::ERROR}));
         }},
        {"RESET", [](SesjaWorkera& s) { s.wyslij(MessageType::RESET); },
         [](SesjaWorkera&, const std::vector<int>& k) { EXPECT_EQ(k, std::vector<int>{MessageType::RESET_DONE}); }},
        {"DROP_BALL", [](SesjaWorkera& s) { s.wyslij(MessageType::DROP_BALL, {300}); },
         [](SesjaWorkera& s, const std::vector<int>&) {
             const auto& b = s.scena().przeszkody[0]->body;
             // The drop replaces the height and gives a downward speed of 220, while x stays where
             // the record put it.
             EXPECT_EQ(b.position().x, 258);
             EXPECT_EQ(b.position().y, 300);
             EXPECT_EQ(b.velocity().y, 220);
         }},
        {"BOUNCE_BALL",
         [](SesjaWorkera& s) {
             s.wyslij(MessageType::BOUNCE_BALL);
             s.wyslij(MessageType::BOUNCE_BALL);  // kicks add up
         },
         [](SesjaWorkera& s, const std::vector<int>&) {
             const auto& p = *s.scena().przeszkody[0];
             // One kick is an impulse of 360 upwards, which changes the speed by 360 / masa; two
             // of them add to twice that. The spin stays 0.
             EXPECT_NEAR(p.body.velocity().y, -2 * 360 / p.masa, 1e-9);
             EXPECT_EQ(p.body.angularVelocity(), 0);
         }},
        {"values that are no code of this side",
         [](SesjaWorkera& s) {
             // POSITIONS and HIT are codes this worker sends, so on receipt they must be ignored
             // without even an ERROR.
             s.wyslij(MessageType::POSITIONS);
             s.wyslij(MessageType::HIT, {1, 2});
             s.wyslij(600 + 1);
             s.wyslij(MessageType::TEXT);
         },
         [](SesjaWorkera&, const std::vector<int>& k) { EXPECT_TRUE(k.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SesjaWorkera s;
        // The extra action is there for the START case; the other cases share the same board.
        RekordPrzeszkody box = rekord(1, rodzaje::SKRZYNKA, 100, 100);
        box.dodatkowaAkcja = true;
        box.dodatkowaWartoscX = 50;
        box.dodatkowaWartoscY = 0;
        s.zbuduj({rekord(0, rodzaje::PILKA, 258, 100), box});
        // Without this, a report from the build would be counted among the codes of act().
        s.odbierz();
        c.act(s);
        c.check(s, s.kody());
    }
}

TEST(SimulationWorkerDispatch, FailuresSendErrorAndTheNextStepStillAnswers) {
    SesjaWorkera s;
    // Unknown kind and a failing constructor are skipped; the rest is built.
    s.zbuduj({rekord(0, rodzaje::PILKA, 258, 100), rekord(1, "com.zembrikon.elementy.dynamiczne::Nieznany", 0, 0),
              rekord(2, rodzaje::ZEPSUTA, 0, 0), rekord(3, rodzaje::SKRZYNKA, 50, 50)});
    // One ERROR for each record that could not be built, in record order; the text names the
    // missing class.
    auto raporty = s.odbierz();
    ASSERT_EQ(raporty.size(), 2u);
    EXPECT_EQ(raporty[0].code, MessageType::ERROR);
    EXPECT_NE(raporty[0].text.find("Nieznany"), std::string::npos);
    EXPECT_EQ(raporty[1].code, MessageType::ERROR);
    ASSERT_EQ(s.scena().przeszkody.size(), 2u);
    // The list has no gaps for skipped records: the box with id 3 sits at index 1, so an index
    // must not be taken for an id.
    EXPECT_EQ(s.scena().przeszkody[1]->id, 3);

    platform::ByteBuffer b;
    Rekordy::zapiszUsunSile(b, 42);
    s.wyslijRekord(MessageType::REMOVE_FORCE, b);               // no such force
    s.wyslijRekord(MessageType::UPDATE_FORCE, platform::ByteBuffer{});  // truncated record
    s.wyslij(MessageType::DROP_BALL);                            // payload missing
    s.wyslij(MessageType::STEP);
    // The three bad messages answer one ERROR each and do not stop the ones behind them, so the
    // STEP still gets its frame.
    EXPECT_EQ(s.kody(), (std::vector<int>{MessageType::ERROR, MessageType::ERROR, MessageType::ERROR,
                                          MessageType::POSITIONS}));

    // A board without a ball: kicks and drops fail, stepping still answers.
    s.zbuduj({});
    s.wyslij(MessageType::BOUNCE_BALL);
    s.wyslij(MessageType::STEP);
    const auto last = s.odbierz();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].code, MessageType::ERROR);
    EXPECT_EQ(last[1].code, MessageType::POSITIONS);
    // 2 bytes of count plus two 4-byte floats.
    EXPECT_EQ(last[1].bytes.size(), 10u);  // no bodies, the ball's velocity
}

// A contact handler that fails inside the engine's step: that STEP answers
// ERROR and then a POSITIONS without a frame, so every STEP still has exactly
// one POSITIONS; the space stays usable and the next STEP answers a frame.
TEST(SimulationWorkerDispatch, FailureInsideTheEngineStepSendsErrorAndAnEmptyPositions) {
    SesjaWorkera s;
    // The box's lower edge is at 310 and the block's top at 390. Falling 80 px under gravity 600
    // takes about 0.52 s, some 31 steps of 1/60 s, so 90 steps are enough to include the landing.
    s.zbuduj({rekord(1, rodzaje::KRUCHA, 300, 300), rekord(5, rodzaje::BLOK, 300, 400)});
    int bledy = 0;
    for (int i = 0; i < 90; ++i) {
        s.wyslij(MessageType::STEP);
        const auto k = s.odbierz();
        ASSERT_FALSE(k.empty());
        ASSERT_EQ(k.back().code, MessageType::POSITIONS);
        // A step without trouble sends its frame and nothing else; two reports mean that the
        // contact handler threw.
        if (k.size() == 1) {
            EXPECT_FALSE(k[0].bytes.empty());
            continue;
        }
        ++bledy;
        ASSERT_EQ(k.size(), 2u);
        EXPECT_EQ(k[0].code, MessageType::ERROR);
        EXPECT_TRUE(k[1].bytes.empty()) << "no frame";
    }
    // Exactly one step may fail: the landing reaches takeHit(), while the box lying on the block
    // afterwards must not reach it again.
    ASSERT_EQ(bledy, 1);
    s.wyslij(MessageType::RESET);
    s.wyslij(MessageType::STEP);
    EXPECT_EQ(s.kody(), (std::vector<int>{MessageType::RESET_DONE, MessageType::POSITIONS}));
}

// The ball lands on a box resting on a block: everything a step raises goes
// out before that step's POSITIONS.
TEST(SimulationWorkerOrder, ReportsOfAStepComeBeforeItsPositionsAndResetDoneComesFirst) {
    SesjaWorkera s;
    // The lower edge of box 1 (380 + 10) meets the top of block 5 (400 - 10), so the box is
    // already resting when the ball arrives. Element 8 is there for the reset at the end.
    s.zbuduj({rekord(0, rodzaje::PILKA, 300, 340), rekord(1, rodzaje::SKRZYNKA, 300, 380),
              rekord(5, rodzaje::BLOK, 300, 400), rekord(6, rodzaje::BLOK, 600, 200),
              rekord(7, rodzaje::WAHADLO, 600, 100), rekord(8, rodzaje::ZLY_RESET, 100, 100)});
    // Index 4 is the pendulum with id 7. The partner is set after the build, so the first step
    // runs with the pendulum unlinked.
    s.scena().przeszkody[4]->idObiektPowiazany = 6;
    s.wyslij(MessageType::STEP);  // records momenta
    s.odbierz();
    // Link the pendulum now (its weak joint breaks in the next step).
    s.scena().przeszkody[4]->powiazObiekty(s.scena().znajdzPrzeszkode(6));
    s.dodajSile(2, rodzaje::SPREZYNA, 100, 180);
    s.scena().przeszkody[0]->velocity(0, 3000);  // hard enough to destroy the box
    // Hits are rated from the velocity recorded with the previous frame, not from the body's
    // present one. Setting the body alone would rate this blow by the slow speed of the step
    // before.
    s.scena().przeszkody[0]->predkoscUderzeniaY = 3000;
    std::vector<int> wszystkie;
    // At 3000 px/s the ball covers 50 px a step, more than the 30 px from its centre to the top of
    // the box, so six steps leave ample room for the contact.
    for (int i = 0; i < 6; ++i) {
        s.wyslij(MessageType::STEP);
        const auto k = s.kody();
        ASSERT_FALSE(k.empty());
        EXPECT_EQ(k.back(), MessageType::POSITIONS);
        EXPECT_EQ(policz(k, MessageType::POSITIONS), 1);
        wszystkie.insert(wszystkie.end(), k.begin(), k.end());
    }
    EXPECT_GE(policz(wszystkie, MessageType::HIT) + policz(wszystkie, MessageType::DESTROYED), 1);
    // The count covers all six steps, so a joint that broke once must not be reported again.
    EXPECT_EQ(policz(wszystkie, MessageType::JOINT_BROKEN), 1);
    // The reset answer goes out before the rebuild reports its failures.
    s.wyslij(MessageType::RESET);
    // The single ERROR belongs to element 8, whose reset throws.
    EXPECT_EQ(s.kody(), (std::vector<int>{MessageType::RESET_DONE, MessageType::ERROR}));
}

TEST(SimulationWorkerOrder, ASpringThrowsWhatTouchesItAndReportsItsId) {
    SesjaWorkera s;
    // The top of the spring is at 175, 15 px below the ball's centre, so contact comes early in
    // the 30 steps.
    s.zbuduj({rekord(0, rodzaje::PILKA, 100, 160)});
    s.dodajSile(2, rodzaje::SPREZYNA, 100, 180);
    std::vector<platform::Message> raporty;
    for (int i = 0; i < 30; ++i) {
        s.wyslij(MessageType::STEP);
        for (auto& m : s.odbierz()) {
            raporty.push_back(m);
        }
    }
    int odbicia = 0;
    for (const auto& m : raporty) {
        if (m.code == MessageType::SPRING_BOUNCE) {
            ++odbicia;
            // The report names the force, id 2, and not the ball that was thrown.
            EXPECT_EQ(m.value(0), 2);
        }
    }
    EXPECT_GE(odbicia, 1);
    // Thrown at 500 against gravity 600, the ball rises for about 0.83 s, or 50 steps, so it is
    // still going up after 30. A much longer loop would make this check depend on the moment.
    EXPECT_LT(s.scena().przeszkody[0]->body.velocity().y, 0);  // thrown up
}

TEST(ScenaFizykiPhysics, BallFallsAsTheSteppedIntegrationUnderGravity600) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 258, 0)}, 5000);
    Ramka ramka;
    for (int i = 0; i < 60; ++i) {
        s.wyslij(MessageType::STEP);
        ramka = Ramka::czytaj(s.odbierz().back());
    }
    // 60 STEPs of 1/60 s, each solved as the solver's engine steps, each
    // moving by the velocity before gravity adds its share.
    const int n = 60 * ScenaFizyki::SOLVER.substeps;
    const double dt = 1.0 / n;
    const double expected = 600 * dt * dt * n * (n - 1) / 2;
    ASSERT_NE(ramka.znajdz(0), nullptr);
    EXPECT_NEAR(ramka.znajdz(0)->y, expected, 1.0);
    EXPECT_NEAR(ramka.znajdz(0)->y, 0.5 * 600 * 1.0, 3.0);  // and close to free fall
    EXPECT_NEAR(ramka.vy, 600, 1e-3);
}

TEST(ScenaFizykiPhysics, LandingGivesOneHitRatedFromThePreviousFrameMomentum) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 300, 200), rekord(5, rodzaje::BLOK, 300, 400)});
    const double masa = s.scena().przeszkody[0]->masa;
    double poprzedniaVy = 0;
    std::vector<double> uderzenia;
    for (int i = 0; i < 120; ++i) {
        s.wyslij(MessageType::STEP);
        const auto raporty = s.odbierz();
        for (const auto& m : raporty) {
            if (m.code == MessageType::HIT) {
                EXPECT_EQ(m.value(0), 0);
                // The block is at rest, so the ball's momentum alone sets the rating. It is cut to
                // a whole number before the factor 0.01: a momentum of 457.8 would rate 4.57.
                EXPECT_EQ(m.value(1), 0.01 * std::trunc(masa * poprzedniaVy));
                uderzenia.push_back(m.value(1));
            }
        }
        // Updated after the reports are examined, so during the check it still holds the speed of
        // the frame before. The landing frame's own speed has already been changed by the contact.
        poprzedniaVy = Ramka::czytaj(raporty.back()).vy;
    }
    // Two seconds also cover the time the ball lies on the block, so contact at rest must not
    // count as further hits.
    ASSERT_EQ(uderzenia.size(), 1u);
    EXPECT_GT(uderzenia[0], 3.0);
    // The frame never lists static scenery.
    s.wyslij(MessageType::STEP);
    EXPECT_EQ(Ramka::czytaj(s.odbierz().back()).ciala.size(), 1u);
}

// Linking finds the first element with the partner id; an id of 0 or below
// links nothing, so nothing is ever linked to the ball. Duplicate ids both
// get bodies and are both listed in frames.
TEST(ScenaFizykiBuild, LinkingFindsTheFirstElementWithThePartnerIdAndNeverTheBall) {
    SesjaWorkera s;
    // Spreads the boxes by id, 40 px apart, which leaves the two boxes with id 7 in the same
    // place.
    auto powiazany = [](int id, int partner) {
        RekordPrzeszkody r = rekord(id, rodzaje::SKRZYNKA, 40 * id, 0);
        r.idObiektPowiazany = partner;
        return r;
    };
    s.zbuduj({rekord(0, rodzaje::PILKA, 0, 0), powiazany(3, 0), powiazany(4, -1), powiazany(5, 7),
              powiazany(7, -1), powiazany(7, -1), powiazany(6, 9)});
    const auto& e = s.scena().przeszkody;
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[1]->obiektPowiazany, nullptr);
    EXPECT_EQ(e[2]->obiektPowiazany, nullptr);
    // The partner stands later in the list than the element that names it, so linking has to wait
    // until the elements are built. Of the two with id 7, the one at index 4 is taken.
    EXPECT_EQ(e[3]->obiektPowiazany, e[4].get());
    // Partner 9 is not on the board; the element is still built and just stays unlinked.
    EXPECT_EQ(e[6]->obiektPowiazany, nullptr);
    s.wyslij(MessageType::STEP);
    const Ramka r = Ramka::czytaj(s.odbierz().back());
    // Frames go by element and not by id, so a repeated id appears twice.
    EXPECT_EQ(std::count_if(r.ciala.begin(), r.ciala.end(), [](const Ramka::Cialo& c) { return c.id == 7; }), 2);
}

// Which owners a positions frame lists, by typ, and which of them run their
// own update just before their record is written.
TEST(ScenaFizykiFrame, EachTypIsListedAndUpdatedAsItsKindSays) {
    struct Case {
        std::string typ;
        bool listed;
        bool updated;
    };
    const std::vector<Case> cases = {
        {"przeszkoda", true, false},  {"statyk", false, false}, {"dynamiczna", true, false},
        {"przeszkoda-dynamiczna", true, true}, {"noHit", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        SesjaWorkera s;
        // The body is kinematic, so a change of x can come only from its own update(). The scale
        // 1.5 has an exact float form, which allows the exact comparison below.
        s.zbuduj({rekord(3, rodzaje::ruchoma(c.typ), 100, 50, 0, 1.5)});
        s.odbierz();
        for (int krok = 1; krok <= 2; ++krok) {
            s.wyslij(MessageType::STEP);
            const Ramka r = Ramka::czytaj(s.odbierz().back());
            // An updated kind gains 10 px a step, 110 and then 120; the others must stay at 100,
            // even when they are listed.
            const double x = c.updated ? 100 + 10 * krok : 100;
            // The scene is checked as well as the frame, so a kind that is left out of frames is
            // still shown not to have moved.
            EXPECT_EQ(s.scena().przeszkody[0]->body.position().x, x);
            if (!c.listed) {
                EXPECT_TRUE(r.ciala.empty());
                continue;
            }
            ASSERT_EQ(r.ciala.size(), 1u);
            EXPECT_EQ(r.ciala[0].id, 3);
            EXPECT_EQ(r.ciala[0].x, x);  // the pose its own update has just set
            EXPECT_EQ(r.ciala[0].y, 50);
            EXPECT_EQ(r.ciala[0].skala, 1.5f);
        }
    }
}

// The rating with momenta set directly on the two parties of a contact.
TEST(ScenaFizykiContacts, RatingThresholdAndTheBelowTheBoardRule) {
    struct Case {
        const char* name;
        double pedX1, pedY1;
        const std::string* kind2;
        double pedX2;
        double y1;  // the first party's centre; the board is 480 high
        std::vector<double> hits;  // strengths reported, in order
    };
    // The limit lies between 0.20, which is no hit, and 0.21, which is one. What counts is the
    // difference of the two momenta, so 30 against 30 rates 0. Scenery gets no report of its own,
    // hence one value against a block and two against a box. A box centred at 491 has its top at
    // 481, below the 480 high board, and is ignored; at 490 the top is exactly 480 and the hit
    // counts.
    const std::vector<Case> cases = {
        {"(12.7, -3.9) against scenery", 12.7, -3.9, &rodzaje::BLOK, 0, 100, {}},
        {"(20.9, 0.5) rates 0.20: no hit", 20.9, 0.5, &rodzaje::BLOK, 0, 100, {}},
        {"(21, 0) rates 0.21: a hit", 21, 0, &rodzaje::BLOK, 0, 100, {0.21}},
        {"two moving parties both get it", 21, 0, &rodzaje::SKRZYNKA, 0, 100, {0.21, 0.21}},
        {"equal momenta rate 0", 30, 0, &rodzaje::SKRZYNKA, 30, 100, {}},
        {"top below the board", 500, 0, &rodzaje::SKRZYNKA, 0, 491, {}},
        {"top just on the board", 500, 0, &rodzaje::SKRZYNKA, 0, 490, {5.0, 5.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SesjaWorkera s;
        s.zbuduj({rekord(1, rodzaje::SKRZYNKA, 0, c.y1), rekord(2, *c.kind2, 0, 0)}, 480);
        auto& a = *s.scena().przeszkody[0];
        auto& b = *s.scena().przeszkody[1];
        // With destruction switched off a contact can answer with HIT alone, which the loop over
        // the reports relies on.
        a.zniszczalny = false;
        b.zniszczalny = false;
        // Momentum is the recorded velocity times masa, so dividing by masa sets up the momentum
        // named in the case whatever the box weighs.
        a.predkoscUderzeniaX = c.pedX1 / a.masa;
        a.predkoscUderzeniaY = c.pedY1 / a.masa;
        b.predkoscUderzeniaX = c.pedX2 / b.masa;
        s.odbierz();
        // Called directly, so the bodies need not touch, and no STEP runs that would record new
        // velocities over the ones just set.
        s.scena().onKolizja(a.body, b.body);
        std::vector<double> hits;
        for (const auto& m : s.odbierz()) {
            ASSERT_EQ(m.code, MessageType::HIT);
            hits.push_back(m.value(1));
        }
        ASSERT_EQ(hits.size(), c.hits.size());
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_NEAR(hits[i], c.hits[i], 1e-12);
        }
    }
}

TEST(ScenaFizykiContacts, DestructibleElementBreaksOnceAtItsStrength) {
    SesjaWorkera s;
    s.zbuduj({rekord(1, rodzaje::SKRZYNKA, 0, 0)});
    auto& box = *s.scena().przeszkody[0];
    // Damage adds up: 30 is below the strength of 50, and 30 + 25 = 55 exceeds it although neither
    // blow would do so alone. The second blow sends DESTROYED in place of HIT. The third, on an
    // element already broken, sends HIT and no second DESTROYED.
    box.takeHit(30);
    box.takeHit(25);
    box.takeHit(60);
    const auto raporty = s.odbierz();
    ASSERT_EQ(raporty.size(), 3u);
    EXPECT_EQ(raporty[0].code, MessageType::HIT);
    EXPECT_EQ(raporty[0].value(1), 30);
    EXPECT_EQ(raporty[1].code, MessageType::DESTROYED);
    EXPECT_EQ(raporty[1].value(0), 1);
    EXPECT_EQ(raporty[2].code, MessageType::HIT);
    // A broken element leaves the space but stays in the scene's list, so the reference is still
    // valid here.
    EXPECT_EQ(box.body.space(), nullptr);
}

// Only scenery shapes carry the record's scale; skaluj scales relative to the
// scale the shapes already carry, so a return to 1 gives the shapes as built,
// and masa (which rates hits) is what the new area weighs.
TEST(PrzeszkodaFizykaScale, SkalujIsRelativeToTheScaleTheShapesCarry) {
    struct Case {
        const char* name;
        const std::string* kind;
        double skala;
        double area;                                  // as built
        std::vector<std::pair<double, double>> kroki;  // skaluj(s), then the area
    };
    // Area grows with the square of the scale: 400 x 0.1 x 0.1 = 4, and for the block 4000 x 3 x 3
    // = 36000. Asking the block for the scale 2 it already carries changes nothing. An empty list
    // of steps checks the build alone.
    const std::vector<Case> cases = {
        {"box: 0.1 then 1 restores the shape", &rodzaje::SKRZYNKA, 1, 400, {{0.1, 4}, {1, 400}}},
        {"box of record scale 2 keeps its built size", &rodzaje::SKRZYNKA, 2, 400, {}},
        {"scenery of scale 2 carries it", &rodzaje::BLOK, 2, 16000, {{2, 16000}, {1, 4000}, {3, 36000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SesjaWorkera s;
        s.zbuduj({rekord(1, *c.kind, 0, 0, 0, c.skala)});
        ASSERT_EQ(s.scena().przeszkody.size(), 1u);
        Przeszkoda_Fizyka& e = *s.scena().przeszkody[0];
        // Adds up the areas of the body's actual shapes, so the check does not depend on the skala
        // field.
        auto pole = [&] {
            double a = 0;
            for (const auto& ksztalt : e.body.shapes()) {
                a += ksztalt->area();
            }
            return a;
        };
        const double gestosc = e.materialKsztaltow.density / 1000;
        // The field repeats the record's scale even for the box, whose shapes do not carry it.
        EXPECT_EQ(e.skala, c.skala);
        // The tolerance grows with the area, because rescaling by factors such as 0.1 leaves
        // rounding errors in proportion to the size.
        EXPECT_NEAR(pole(), c.area, 1e-9 * c.area);
        EXPECT_NEAR(e.masa, c.area * gestosc, 1e-9);
        for (const auto& [skala, area] : c.kroki) {
            e.skaluj(skala);
            EXPECT_EQ(e.skala, skala);
            EXPECT_NEAR(pole(), area, 1e-9 * area);
            EXPECT_NEAR(e.masa, area * gestosc, 1e-9);
            // The engine gives a static body infinite mass, so for the block only masa can be
            // compared with the area.
            if (e.body.type() == platform::physics::BodyType::Dynamic) {
                EXPECT_NEAR(cpBodyGetMass(e.body.raw()), area * gestosc, 1e-9);
            }
        }
    }
}

TEST(ScenaFizykiReset, EveryBodyIsBackAtItsStartPoseWithZeroVelocity) {
    SesjaWorkera s;
    // The box starts at an angle, so a reset that restored the position but not the rotation would
    // be noticed.
    s.zbuduj({rekord(0, rodzaje::PILKA, 300, 100), rekord(1, rodzaje::SKRZYNKA, 200, 50, 0.3),
              rekord(5, rodzaje::BLOK, 300, 400)});
    s.dodajSile(2, rodzaje::SPREZYNA, 600, 300);
    platform::ByteBuffer b;
    // Moves the spring away from where it was added, so its place after the reset tells which of
    // the two poses was kept.
    Rekordy::zapiszPozycjeSily(b, {2, 650, 310, 0.2});
    s.wyslijRekord(MessageType::UPDATE_FORCE, b);
    s.wyslij(MessageType::START);
    for (int i = 0; i < 40; ++i) {
        s.wyslij(MessageType::STEP);
    }
    // Takes the box out of play, so the reset has to bring a destroyed element back as well as
    // move the others.
    s.scena().przeszkody[1]->boom();  // destroyed during the attempt
    s.odbierz();
    s.wyslij(MessageType::RESET);
    EXPECT_EQ(s.kody(), std::vector<int>{MessageType::RESET_DONE});
    auto& scena = s.scena();
    for (const auto& e : scena.przeszkody) {
        SCOPED_TRACE(e->id);
        EXPECT_EQ(e->body.space(), &scena.space());
        EXPECT_EQ(e->body.position().x, e->posX);
        EXPECT_EQ(e->body.position().y, e->posY);
        // Compared with the element's own start values and not with 0.3: records carry 32-bit
        // floats, in which 0.3 is not exact.
        EXPECT_EQ(e->body.angle(), e->posRot);
        EXPECT_EQ(cpvlength(e->body.velocity()), 0);
        EXPECT_EQ(e->body.angularVelocity(), 0);
        EXPECT_EQ(e->obrazenia, 0);
        EXPECT_EQ(e->pedX(), 0);
        EXPECT_EQ(e->pedY(), 0);
    }
    // A force with shapes stays at its last pose in the new space.
    EXPECT_EQ(scena.sily[2]->body.space(), &scena.space());
    EXPECT_EQ(scena.sily[2]->body.position().x, 650);
    EXPECT_EQ(scena.kotwica().space(), &scena.space());
    // The next frame lists the destroyed box again.
    s.wyslij(MessageType::STEP);
    // The frame is a temporary, so the pointer is compared within this statement and must not be
    // kept.
    EXPECT_NE(Ramka::czytaj(s.odbierz().back()).znajdz(1), nullptr);
}

// A reset that fails is reported on its own: the element's damage and recorded
// velocity are cleared all the same, and the elements after it are reset.
TEST(ScenaFizykiReset, AFailedResetIsReportedAndTheDamageIsClearedAllTheSame) {
    SesjaWorkera s;
    // The failing element stands first, so the box behind it shows whether the reset carries on
    // after an exception.
    s.zbuduj({rekord(8, rodzaje::ZLY_RESET, 100, 100), rekord(1, rodzaje::SKRZYNKA, 200, 100)});
    for (const auto& e : s.scena().przeszkody) {
        // Set by hand to non-zero values; otherwise the zeros expected below would hold even if
        // nothing had been cleared.
        e->obrazenia = 30;
        e->predkoscUderzeniaY = 100;
    }
    s.odbierz();
    s.wyslij(MessageType::RESET);
    EXPECT_EQ(s.kody(), (std::vector<int>{MessageType::RESET_DONE, MessageType::ERROR}));
    for (const auto& e : s.scena().przeszkody) {
        SCOPED_TRACE(e->id);
        EXPECT_EQ(e->obrazenia, 0);
        EXPECT_EQ(e->pedY(), 0);
    }
    EXPECT_EQ(s.scena().przeszkody[1]->body.space(), &s.scena().space());
}

TEST(ScenaFizykiDeterminism, SameBoardAndForcesGiveTheSameFrames) {
    // Each run creates its own session, so the second starts from a new worker and scene and not
    // from what the first left behind.
    auto przebieg = [] {
        SesjaWorkera s;
        std::vector<RekordPrzeszkody> board = {rekord(0, rodzaje::PILKA, 300, 100), rekord(5, rodzaje::BLOK, 300, 400, 0.2)};
        for (int i = 0; i < 12; ++i) {
            // The centres are 14 px apart sideways and 9 px in height, less than the 20 px box
            // size, and the angles differ. The boxes therefore overlap from the start and crowd
            // the solver with contacts, where a change in processing order would show.
            board.push_back(rekord(10 + i, rodzaje::SKRZYNKA, 220 + 14 * i, 200 - 9 * i, 0.1 * i));
        }
        s.zbuduj(board);
        s.dodajSile(1, rodzaje::SPREZYNA, 250, 380);
        s.wyslij(MessageType::START);
        std::vector<std::vector<std::uint8_t>> ramki;
        for (int i = 0; i < 150; ++i) {
            s.wyslij(MessageType::STEP);
            for (const auto& m : s.odbierz()) {
                // Hits and bounces vary the number of reports in a step, so just the frames are
                // kept, one for each step.
                if (m.code == MessageType::POSITIONS) {
                    ramki.push_back(m.bytes);
                }
            }
        }
        return ramki;
    };
    const auto first = przebieg();
    const auto second = przebieg();
    // Rules out two empty or shortened runs, which would also compare equal.
    ASSERT_EQ(first.size(), 150u);
    // Compares raw bytes with no tolerance: a difference in the last bit of one float in any of
    // the 150 frames fails the test.
    EXPECT_TRUE(first == second);
}
