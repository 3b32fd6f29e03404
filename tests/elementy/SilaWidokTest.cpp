/*
 * Dispatches touches straight on a force view and checks two results: the calls the test board
 * records in `wywolania` and the pose bytes left in the worker link. SetUp empties that buffer, so
 * what `wyslana` reads comes from the test's own touches. The board's offset and the force's
 * quarter turn make a mix-up of stage, layer and local coordinates show in the numbers.
 */
#include "PlanszaTestowa.h"
#include "TeksturyTestowe.h"

#include "core/WorkerKomunikator.h"
#include "elementy/Sila_Widok.h"
#include "platform/display/TouchEvent.h"
#include "workerSystem/Rekordy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;

// A board at (100, 50) whose force layer holds one force at (200, 200)
// turned by 90 degrees; the worker link runs inline.
class SilaWidokTest : public ::testing::Test {
protected:
    void SetUp() override {
        plansza.setPosition(100, 50);
        plansza.link = &link;
        warstwa = plansza.addChild(std::make_unique<platform::Sprite>());
        sila = warstwa->addChild(std::make_unique<Sila_Widok>(3));
        sila->_grafika("magnes");
        sila->setPosition(200, 200);
        sila->setRotation(static_cast<float>(std::numbers::pi / 2));
        link.positionBytes().clear();
    }

    // A touch at a point of the force layer, dispatched on `cel`.
    void dotknij(TouchPhase faza, double x, double y, platform::DisplayObject* cel = nullptr, int dotyk = 1) {
        // Callers give layer coordinates, while the event carries global ones: with the board at
        // (100, 50), layer point (200, 210) is sent as (300, 260).
        platform::TouchEvent e(dotyk, faza, warstwa->localToGlobal({static_cast<float>(x), static_cast<float>(y)}));
        (cel ? cel : sila)->dispatchEvent(e);
    }

    PozycjaSily wyslana() {
        // Rewound so that reading begins at the first record in the buffer.
        link.positionBytes().setPosition(0);
        return Rekordy::czytajPozycjeSily(link.positionBytes());
    }

    TeksturyTestowe tekstury{{{"magnes", 40, 40}}};
    // Declared before the board, which keeps a pointer to it, so it is destroyed after the board.
    WorkerKomunikator link{platform::Worker::Mode::Inline};
    PlanszaTestowa plansza;
    // Both pointers are non-owning; the display tree under the board holds the objects.
    platform::Sprite* warstwa = nullptr;
    Sila_Widok* sila = nullptr;
};

}  // namespace

TEST_F(SilaWidokTest, GrabStopsTheAttemptKeepsTheForceUnderTheFingerAndDragsByFloor) {
    EXPECT_EQ(sila->typ, "sila");
    // The force's local point (10, 0), turned by 90 degrees, lies at (200, 210).
    dotknij(TouchPhase::Began, 200, 210, sila->grafika);
    EXPECT_EQ(plansza.wywolania, (std::vector<std::string>{"stopGry", "chwycSile", "pokazPierscien"}));
    EXPECT_NEAR(sila->przesuniecieDotykuX, 0, 1e-4);
    EXPECT_NEAR(sila->przesuniecieDotykuY, 10, 1e-4);
    EXPECT_NEAR(sila->punktPoczatkowy.x, 10, 1e-4);
    EXPECT_NEAR(sila->x(), 200, 1e-4);
    EXPECT_NEAR(sila->y(), 200, 1e-4);

    plansza.wywolania.clear();
    // The grab offset (0, 10) is subtracted before rounding: -3.5 - 0 gives -4, where truncation
    // would give -3, and 17.25 - 10 = 7.25 gives 7.
    dotknij(TouchPhase::Moved, -3.5, 17.25);
    EXPECT_EQ(sila->x(), -4);  // floor, not truncation
    EXPECT_EQ(sila->y(), 7);
    EXPECT_EQ(plansza.wywolania, (std::vector<std::string>{"przesunPierscien -4 7"}));

    dotknij(TouchPhase::Ended, -3.5, 17.25);
    const PozycjaSily p = wyslana();
    EXPECT_EQ(p.id, 3);
    EXPECT_EQ(p.x, -4);
    EXPECT_EQ(p.y, 7);
    EXPECT_FLOAT_EQ(static_cast<float>(p.rotation), static_cast<float>(std::numbers::pi / 2));
}

TEST_F(SilaWidokTest, ATapSendsTheUnchangedPose) {
    dotknij(TouchPhase::Began, 205, 190);
    dotknij(TouchPhase::Ended, 205, 190);
    const PozycjaSily p = wyslana();
    EXPECT_NEAR(p.x, 200, 1e-4);
    EXPECT_NEAR(p.y, 200, 1e-4);
}

TEST_F(SilaWidokTest, ATouchBegunDuringTheReturnIsIgnoredInAllItsPhases) {
    plansza.trwaReset = true;
    dotknij(TouchPhase::Began, 210, 210);
    // Moved and Ended now arrive with the flag already down, so ignoring them must depend on how
    // Began was handled.
    plansza.trwaReset = false;  // the return ends while the finger is down
    dotknij(TouchPhase::Moved, 300, 300);
    dotknij(TouchPhase::Ended, 300, 300);
    EXPECT_TRUE(plansza.wywolania.empty());
    EXPECT_EQ(sila->x(), 200);
    EXPECT_EQ(sila->y(), 200);
    EXPECT_TRUE(link.positionBytes().bytes().empty());

    // The next touch drags as usual.
    dotknij(TouchPhase::Began, 200, 200, nullptr, 2);
    dotknij(TouchPhase::Moved, 250, 260, nullptr, 2);
    EXPECT_EQ(sila->x(), 250);
    EXPECT_EQ(sila->y(), 260);
}
