#include "core/Game.h"
#include "core/Plansza.h"
#include "elementy/dynamiczne/ChmuraKomin_Widok.h"
#include "elementy/dynamiczne/Skrzynka_Widok.h"
#include "managers/ManagerPrzeszkod.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game with its inline worker and the built pictures (the break clips
// need their frames) on a catalogue whose first board holds a small box, a
// box, a chimney and the bobbing cloud.
class PlanszaPrzeszkody : public testsupport::GameOnStage {
protected:
    void SetUp() override {
        GameOnStage::SetUp();
        loadBuiltAssets();
        if (HasFatalFailure()) return;
        startGame("przeszkody.xml");
        if (HasFatalFailure()) return;
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ASSERT_NE(ekran, nullptr);
        p = ekran->planszaGry;
    }
    Skrzynka_Widok& skrzynka(int id) { return dynamic_cast<Skrzynka_Widok&>(*p->przeszkody.at(id)); }
    static bool cala(const Skrzynka_Widok& w) { return w.grafika && w.grafika->parent() == &w; }
    // Stop, the worker's RESET_DONE, and the 0.8 s return.
    void resetuj() {
        p->stopGry();
        klatki(60);
    }

    PlayScreen* ekran = nullptr;
    Plansza* p = nullptr;
};

constexpr int kMaly = 3, kBox = 4, kKomin = 5, kChmura = 6;
constexpr int kKlatkiKlipu = 40;  // 12 frames at 22 a second, and some

}  // namespace

// The chimney asks for its smoke as it joins the stage: one view under id x
// 100000 at the spawn point, scale 0.1, on the element layer with the index
// of a record without a layer; frames then move and scale it, and move the
// bobbing cloud.
TEST_F(PlanszaPrzeszkody, TheChimneyMakesItsSmokeAndFramesMoveAndScaleIt) {
    for (int zaladowanie = 0; zaladowanie < 2; ++zaladowanie) {
        SCOPED_TRACE(zaladowanie);
        if (zaladowanie) p->wyczyscPlansze();
        p->wczytajPlansze(0, 1);
        auto* dym = dynamic_cast<ChmuraKomin_Widok*>(p->przeszkody.at(kKomin * 100000));
        ASSERT_NE(dym, nullptr);
        EXPECT_EQ(dym->parent(), p->warstwaPrzeszkod);
        EXPECT_EQ(p->warstwaPrzeszkod->numChildren(), 7) << "six elements besides the ball, and one smoke";
        EXPECT_FLOAT_EQ(dym->x(), 640);
        EXPECT_FLOAT_EQ(dym->y(), 45);
        EXPECT_FLOAT_EQ(dym->scaleX(), 0.1f);
        EXPECT_EQ(dym->typ, "przeszkoda-dynamiczna");
        EXPECT_EQ(dym->getWarstwa(), p->danePrzeszkod.size() - 1);
        EXPECT_EQ(p->przeszkody.at(kChmura)->typ, "dynamiczna");
    }
    p->startGry();
    klatki(2);  // the first frame's positions are applied on the next
    Przeszkoda_Widok* dym = p->przeszkody.at(kKomin * 100000);
    EXPECT_NEAR(dym->scaleX(), 0.11, 1e-6);
    EXPECT_NEAR(dym->y(), 45 - 0.6, 1e-3);
    EXPECT_NEAR(p->przeszkody.at(kChmura)->y(), 200.9, 1e-3);
}

// A small box's view leaves the board when its break clip ends; a box's
// stays, empty. The board keeps both and brings them back whole, with their
// points taken back, at every reset.
TEST_F(PlanszaPrzeszkody, BrokenViewsComeBackWholeAtEveryResetAlsoWhenTakenOffTheBoard) {
    p->wczytajPlansze(0, 1);
    Skrzynka_Widok& maly = skrzynka(kMaly);
    Skrzynka_Widok& box = skrzynka(kBox);
    for (int proba = 0; proba < 2; ++proba) {
        SCOPED_TRACE(proba);
        p->startGry();
        klatka();
        p->zniszczPrzeszkode(kMaly);
        p->zniszczPrzeszkode(kBox);
        EXPECT_EQ(p->punkty, 250);
        EXPECT_FALSE(cala(maly));
        ASSERT_NE(maly.animacja, nullptr);
        EXPECT_EQ(maly.animacja->name().rfind("box_explosion", 0), 0u);
        EXPECT_TRUE(maly.animacja->isPlaying());

        klatki(kKlatkiKlipu);
        EXPECT_EQ(maly.animacja, nullptr);
        EXPECT_EQ(maly.parent(), nullptr) << "off the board when its clip ended";
        EXPECT_EQ(box.animacja, nullptr);
        EXPECT_EQ(box.parent(), p->warstwaPrzeszkod) << "a box stays, empty";
        EXPECT_FALSE(cala(box));

        resetuj();
        EXPECT_EQ(p->punkty, 0);
        EXPECT_TRUE(ManagerPrzeszkod::instance().zniszczone.empty());
        for (Skrzynka_Widok* w : {&maly, &box}) {
            EXPECT_EQ(w->parent(), p->warstwaPrzeszkod);
            EXPECT_TRUE(cala(*w));
            EXPECT_EQ(p->przeszkody.at(w->id), w);
        }
    }
    // Cleared while the small box is off the board: it goes with the board.
    p->startGry();
    klatka();
    p->zniszczPrzeszkode(kMaly);
    klatki(kKlatkiKlipu);
    ASSERT_EQ(maly.parent(), nullptr);
    p->onReplay();
    EXPECT_TRUE(ManagerPrzeszkod::instance().zniszczone.empty());
    EXPECT_EQ(p->przeszkody.count(kMaly), 1u);
}

// A reset while the break clip still plays brings the view back whole; the
// clip's end then takes only the clip away.
TEST_F(PlanszaPrzeszkody, AResetDuringTheBreakClipRestoresTheViewWhole) {
    p->wczytajPlansze(0, 1);
    Skrzynka_Widok& maly = skrzynka(kMaly);
    p->startGry();
    klatka();
    p->zniszczPrzeszkode(kMaly);
    klatki(5);
    p->stopGry();
    klatka();
    EXPECT_TRUE(cala(maly));
    EXPECT_NE(maly.animacja, nullptr) << "the clip still plays";
    klatki(kKlatkiKlipu);
    EXPECT_EQ(maly.animacja, nullptr);
    EXPECT_EQ(maly.parent(), p->warstwaPrzeszkod);
    EXPECT_TRUE(cala(maly));
    EXPECT_EQ(p->przeszkody.at(kMaly), &maly);
}

// A chimney whose smoke id would not fit the 32-bit ids of frames: the board
// is refused whole with one message naming it.
TEST_F(PlanszaPrzeszkody, ASmokeIdThatWouldNotFitRefusesTheBoard) {
    testing::internal::CaptureStderr();
    p->wczytajPlansze(0, 2);
    const std::string bledy = testing::internal::GetCapturedStderr();
    EXPECT_NE(bledy.find("set 0 board 2 refused: element 21475: chimney id 21475"), std::string::npos) << bledy;
    EXPECT_EQ(p->dane, nullptr);
    EXPECT_TRUE(p->przeszkody.empty());
    EXPECT_EQ(p->warstwaPrzeszkod->numChildren(), 0);
    EXPECT_EQ(p->pilka, nullptr);
}
