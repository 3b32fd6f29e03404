#include "workerSystem/RodzajeTestowe.h"

#include "deformatory/Deformator_Spowalniacz.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "platform/physics/Body.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using rodzaje::rekord;

namespace {

const std::string SPOWALNIACZ = "com.zembrikon.elementy.sily.Spowalniacz";
const std::string MAGNES = "com.zembrikon.elementy.sily.Magnes";
const std::string WIATRAK = "com.zembrikon.elementy.sily.Wiatrak";

// A slowing field dropped as the board drops one: ADD_FORCE, then
// CREATE_DEFORMERS with its id.
void postawPole(SesjaWorkera& s, int id, double x, double y) {
    s.dodajSile(id, SPOWALNIACZ, x, y);
    s.wyslij(MessageType::CREATE_DEFORMERS, {static_cast<double>(id)});
}

cpVect krok(SesjaWorkera& s, platform::physics::Body& cialo) {
    s.wyslij(MessageType::STEP);
    s.odbierz();
    return cialo.position();
}

// Where one free STEP takes a lone box at `p` moving at `v`.
cpVect wolnaKlatka(cpVect p, cpVect v) {
    SesjaWorkera s;
    s.zbuduj({rekord(1, rodzaje::SKRZYNKA, p.x, p.y)});
    auto& cialo = s.scena().przeszkody[0]->body;
    cialo.setPosition(p);  // exactly, not through the record's floats
    cialo.setVelocity(v);
    return krok(s, cialo);
}

// The pose one free STEP gives a lone box at `p`, turned by `kat`, moving at
// `v` and turning at `w`.
std::pair<cpVect, double> wolnaKlatkaObrotu(cpVect p, double kat, cpVect v, double w) {
    SesjaWorkera s;
    s.zbuduj({rekord(1, rodzaje::SKRZYNKA, p.x, p.y)});
    auto& cialo = s.scena().przeszkody[0]->body;
    cialo.setPosition(p);
    cialo.setAngle(kat);
    cialo.setVelocity(v);
    cialo.setAngularVelocity(w);
    krok(s, cialo);
    return {cialo.position(), cialo.angle()};
}

}  // namespace

// A spinning box inside a field is turned as it is moved: after its entry
// STEP each of the next ten STEPs sets its rotation a tenth of the way to the
// rotation one free STEP gives it, while its turning speed stays untouched.
TEST(SpowalniaczFizyka, ElementInsideIsTurnedATenthOfAFreeFrameEachStep) {
    SesjaWorkera s;
    s.zbuduj({rekord(1, rodzaje::SKRZYNKA, 400, 150)});
    postawPole(s, 0, 400, 300);
    ASSERT_EQ(s.scena().deformatory.size(), 1u);
    const Deformator_Spowalniacz& d = s.scena().deformatory[0];
    auto& cialo = s.scena().przeszkody[0]->body;
    cialo.setAngularVelocity(3);
    for (int i = 0; i < 120 && d.krokSpowolnienia == Deformator_Spowalniacz::NIESPOWOLNIONY; ++i) krok(s, cialo);
    ASSERT_EQ(d.krokSpowolnienia, 1);
    const double a0 = cialo.angle();
    const auto [cel, katCelu] = wolnaKlatkaObrotu(cialo.position(), a0, cialo.velocity(), cialo.angularVelocity());
    EXPECT_GT(katCelu - a0, 0.01);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        krok(s, cialo);
        EXPECT_NEAR(cialo.angle(), a0 + k * (katCelu - a0) / 10, 1e-9);
        EXPECT_NEAR(cialo.angularVelocity(), 3, 1e-9);
    }
}

// A box falling into a field at (400, 300): the STEP on which it is first
// inside moves it freely; the next ten STEPs lead it in exact tenths to where
// one free STEP from the entry pose takes it, while its velocity keeps growing
// by gravity's 10 px/s a STEP. Leaving the field halves the velocity once.
TEST(SpowalniaczFizyka, ElementInsideMovesOneFreeFrameEveryTenStepsAndLeavesAtHalfSpeed) {
    SesjaWorkera s;
    SesjaWorkera wolna;
    for (SesjaWorkera* sesja : {&s, &wolna}) sesja->zbuduj({rekord(1, rodzaje::SKRZYNKA, 400, 150)});
    postawPole(s, 0, 400, 300);
    ASSERT_EQ(s.scena().deformatory.size(), 1u);
    const Deformator_Spowalniacz& d = s.scena().deformatory[0];
    auto& cialo = s.scena().przeszkody[0]->body;
    auto& cialoWolne = wolna.scena().przeszkody[0]->body;

    int kroki = 0;
    while (d.krokSpowolnienia == Deformator_Spowalniacz::NIESPOWOLNIONY && kroki < 120) {
        const cpVect p = krok(s, cialo);
        const cpVect q = krok(wolna, cialoWolne);
        EXPECT_EQ(p.y, q.y);  // free until inside, the entry step included
        ++kroki;
    }
    ASSERT_EQ(d.krokSpowolnienia, 1);
    const cpVect p0 = cialo.position();
    EXPECT_LT(std::hypot(p0.x - 400, p0.y - 300), 100);
    const cpVect v0 = cialo.velocity();
    const double przesuniecie = wolnaKlatka(p0, v0).y - p0.y;
    EXPECT_GT(przesuniecie, 0.1);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const cpVect p = krok(s, cialo);
        EXPECT_NEAR(p.x, 400, 1e-9);
        EXPECT_NEAR(p.y, p0.y + k * przesuniecie / 10, 1e-6);
        EXPECT_NEAR(cialo.velocity().y, v0.y + k * 10, 1e-6);
    }
    // The next cycle starts from there with the grown velocity.
    const cpVect p10 = cialo.position();
    const cpVect v10 = cialo.velocity();
    krok(s, cialo);
    EXPECT_NEAR(cialo.position().y, p10.y + (wolnaKlatka(p10, v10).y - p10.y) / 10, 1e-6);

    // The field moves away: the box is outside; its velocity is halved once.
    s.ustawSile(0, 400, 800, 0);
    const double przed = cialo.velocity().y;
    krok(s, cialo);
    EXPECT_NEAR(cialo.velocity().y, (przed + 10) / 2, 1e-6);
    EXPECT_EQ(d.krokSpowolnienia, Deformator_Spowalniacz::NIESPOWOLNIONY);
    const double potem = cialo.velocity().y;
    krok(s, cialo);
    EXPECT_NEAR(cialo.velocity().y, potem + 10, 1e-6);
}

// The ball gets no deformer: it falls through a field exactly as without one.
TEST(SpowalniaczFizyka, TheBallPassesAtFullSpeed) {
    SesjaWorkera s, wolna;
    for (SesjaWorkera* sesja : {&s, &wolna}) sesja->zbuduj({rekord(0, rodzaje::PILKA, 400, 150)});
    postawPole(s, 0, 400, 300);
    EXPECT_TRUE(s.scena().deformatory.empty());
    auto& pilka = s.scena().przeszkody[0]->body;
    auto& pilkaWolna = wolna.scena().przeszkody[0]->body;
    for (int i = 0; i < 60; ++i) {
        const cpVect p = krok(s, pilka);
        EXPECT_EQ(p.y, krok(wolna, pilkaWolna).y) << i;
    }
    EXPECT_GT(pilka.position().y, 400);  // through and out
}

// Every force acts on the board's elements only: a link body in the space
// (steel, "dynamiczna", like a chain link) beside its element inside the
// force's reach moves exactly as it would with no force placed, while the
// element does not.
TEST(SilyFizyka, ForcesActOnBoardElementsNeverOnLinks) {
    struct Case {
        std::string sila;
        cpVect element;  // the link hangs 40 px below it
    };
    const Case cases[] = {
        {MAGNES, cpv(450, 290)},
        {WIATRAK, cpv(300, 280)},
        {SPOWALNIACZ, cpv(400, 270)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sila);
        SesjaWorkera s, bezSily;
        for (SesjaWorkera* sesja : {&s, &bezSily}) sesja->zbuduj({rekord(1, rodzaje::Z_OGNIWEM, c.element.x, c.element.y)});
        s.dodajSile(0, c.sila, 400, 300);
        s.wyslij(MessageType::CREATE_DEFORMERS, {0});  // ignored (ERROR) by the other forces
        platform::physics::Body* ogniwo = s.cialo("ogniwo");
        platform::physics::Body* ogniwoBezSily = bezSily.cialo("ogniwo");
        ASSERT_TRUE(ogniwo && ogniwoBezSily);
        auto& element = s.scena().przeszkody[0]->body;
        auto& elementBezSily = bezSily.scena().przeszkody[0]->body;
        for (int i = 0; i < 5; ++i) {
            krok(s, element);
            krok(bezSily, elementBezSily);
            EXPECT_EQ(ogniwo->position().x, ogniwoBezSily->position().x) << i;
            EXPECT_EQ(ogniwo->position().y, ogniwoBezSily->position().y) << i;
            EXPECT_EQ(ogniwo->velocity().x, ogniwoBezSily->velocity().x) << i;
            EXPECT_EQ(ogniwo->velocity().y, ogniwoBezSily->velocity().y) << i;
        }
        EXPECT_GT(cpvdist(element.position(), elementBezSily.position()) + cpvdist(element.velocity(), elementBezSily.velocity()),
                  1.0);
    }
}

// Placing another slowing field gives every element a fresh deformer, so a
// box being slowed moves freely on its next STEP inside (an entry step). With
// the fields removed the list stays, but nothing steps it.
TEST(SpowalniaczFizyka, AnotherFieldReplacesEveryDeformerAndRemovedFieldsStepNothing) {
    SesjaWorkera s, wolna;
    for (SesjaWorkera* sesja : {&s, &wolna})
        sesja->zbuduj({rekord(0, rodzaje::PILKA, 100, 100), rekord(1, rodzaje::SKRZYNKA, 400, 290),
                       rekord(2, rodzaje::dynamiczna("przeszkoda-dynamiczna"), 700, 100),
                       rekord(3, rodzaje::dynamiczna("statyk"), 700, 200), rekord(4, rodzaje::BLOK, 100, 400)});
    postawPole(s, 0, 400, 300);
    ASSERT_EQ(s.scena().deformatory.size(), 2u);  // the box and the moving obstacle only
    EXPECT_EQ(s.scena().deformatory[0].wlasciciel->id, 1);
    EXPECT_EQ(s.scena().deformatory[1].wlasciciel->id, 2);
    auto& box = s.scena().przeszkody[1]->body;
    for (int i = 0; i < 3; ++i) krok(s, box);
    ASSERT_EQ(s.scena().deformatory[0].krokSpowolnienia, 3);

    postawPole(s, 1, 100, 100);
    ASSERT_EQ(s.scena().deformatory.size(), 2u);
    for (const Deformator_Spowalniacz& d : s.scena().deformatory)
        EXPECT_EQ(d.krokSpowolnienia, Deformator_Spowalniacz::NIESPOWOLNIONY);
    const cpVect przed = box.position(), v = box.velocity();
    krok(s, box);
    EXPECT_NEAR(box.position().y, wolnaKlatka(przed, v).y, 1e-9);
    EXPECT_EQ(s.scena().deformatory[0].krokSpowolnienia, 1);

    for (int id : {0, 1}) {
        platform::ByteBuffer b;
        Rekordy::zapiszUsunSile(b, id);
        s.wyslijRekord(MessageType::REMOVE_FORCE, b);
    }
    EXPECT_EQ(s.scena().deformatory.size(), 2u);
    const cpVect p = box.position(), w = box.velocity();
    krok(s, box);
    EXPECT_NEAR(box.position().y, wolnaKlatka(p, w).y, 1e-9);
}

// The deformers forget a previous attempt and a previous board: RESET puts
// every one back to not slowed without touching velocities, so the next
// attempt's first STEP inside is an entry step; a new board empties the list,
// so a field placed there (without its CREATE_DEFORMERS) touches nothing.
TEST(SpowalniaczFizyka, DeformersForgetThePreviousAttemptAndThePreviousBoard) {
    SesjaWorkera s, wolna;
    for (SesjaWorkera* sesja : {&s, &wolna}) sesja->zbuduj({rekord(1, rodzaje::SKRZYNKA, 400, 290)});
    postawPole(s, 0, 400, 300);
    auto& box = s.scena().przeszkody[0]->body;
    auto& boxWolny = wolna.scena().przeszkody[0]->body;
    for (int i = 0; i < 4; ++i) krok(s, box);
    ASSERT_EQ(s.scena().deformatory[0].krokSpowolnienia, 4);
    // The field's own reset leaves the velocity as it is.
    box.setVelocity(cpv(12, 34));
    s.scena().sily.at(0)->resetujDeformatory();
    EXPECT_EQ(s.scena().deformatory[0].krokSpowolnienia, Deformator_Spowalniacz::NIESPOWOLNIONY);
    EXPECT_EQ(box.velocity().x, 12);
    EXPECT_EQ(box.velocity().y, 34);
    for (int i = 0; i < 4; ++i) krok(s, box);

    s.wyslij(MessageType::RESET);
    EXPECT_EQ(s.scena().deformatory[0].krokSpowolnienia, Deformator_Spowalniacz::NIESPOWOLNIONY);
    EXPECT_EQ(krok(s, box).y, krok(wolna, boxWolny).y);  // the entry step of the new attempt
    EXPECT_EQ(s.scena().deformatory[0].krokSpowolnienia, 1);

    s.zbuduj({rekord(5, rodzaje::SKRZYNKA, 400, 290)});
    wolna.zbuduj({rekord(5, rodzaje::SKRZYNKA, 400, 290)});
    EXPECT_TRUE(s.scena().deformatory.empty());
    s.dodajSile(0, SPOWALNIACZ, 400, 300);
    auto& nowy = s.scena().przeszkody[0]->body;
    auto& nowyWolny = wolna.scena().przeszkody[0]->body;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(krok(s, nowy).y, krok(wolna, nowyWolny).y) << i;
}
