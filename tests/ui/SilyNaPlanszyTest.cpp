#include "core/Game.h"
#include "core/Plansza.h"
#include "elementy/Sila_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "Gizmaro.h"
#include "headless/GraczSil.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerPrzeszkod.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Stage.h"
#include "platform/tween/Juggler.h"
#include "screens/PlayScreen.h"
#include "support/SilyNaPlanszy.h"
#include "support/ManualClockInstalled.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"
#include "ui/PanelLewy.h"
#include "ui/PanelPrawy.h"
#include "ui/Przeciaganie.h"
#include "ui/SilaKontener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

const std::string SPREZYNA = "com.zembrikon.elementy.sily.Sprezyna";

class SilyNaPlanszy : public testsupport::SilyNaPlanszy {
protected:
    // A board that a spring turned by 0.6 solves.
    void SetUp() override {
        testsupport::SilyNaPlanszy::SetUp();
        graj(2);
    }
};

}  // namespace

// Bought, dropped and turned through the touch path, the spring throws the
// ball into the hole; the coins left score, and nothing is won without it.
TEST_F(SilyNaPlanszy, SpringBoughtDroppedAndTurnedByTouchWinsTheBoard) {
    PanelPrawy& sklep = *ekran->panelPrawy;
    EXPECT_EQ(sklep.monety(), 3);
    postaw(SPREZYNA, 200, 300, 0.6);
    ASSERT_EQ(plansza->postawioneSily.size(), 1u);
    Sila_Widok& sila = *plansza->postawioneSily.front();
    EXPECT_NEAR(sila.x(), 200, 1.0);
    EXPECT_NEAR(sila.y(), 300, 1.0);
    EXPECT_NEAR(sila.rotation(), 0.6, 0.01);
    EXPECT_EQ(sklep.monety(), 1);
    EXPECT_EQ(sklep.wydaneMonety, 2u);
    EXPECT_TRUE(sklep.ukryty);
    EXPECT_TRUE(sklep.koszBtn->visible());  // the force was touched
    EXPECT_TRUE(Plansza::przeciaganie->visible());

    const int klatki = doWygranej();
    EXPECT_GT(klatki, 0);
    EXPECT_EQ(plansza->wynik, 1000 * 1 + 500);
    // The start switched the ring and the trash off and closed both panels.
    EXPECT_FALSE(Plansza::przeciaganie->visible());
    EXPECT_FALSE(sklep.koszBtn->visible());
    EXPECT_TRUE(ekran->panelLewy->ukryty);
    // The bounce reached the spring's view: its clip has played.
    auto* sprezyna = dynamic_cast<Sprezyna_Widok*>(&sila);
    ASSERT_NE(sprezyna, nullptr);
    EXPECT_GT(sprezyna->animacja->currentFrame(), 0);
}

TEST_F(SilyNaPlanszy, StartWithNoForcePlacedDoesNotWin) { EXPECT_EQ(doWygranej(), 0); }

// The trash refunds the force last touched and takes it off the board; a
// second press finds nothing to refund. A force touched during an attempt
// stops it.
TEST_F(SilyNaPlanszy, TrashRefundsThePlacedForceOnce) {
    PanelPrawy& sklep = *ekran->panelPrawy;
    postaw(SPREZYNA, 300, 300, 0);
    ASSERT_EQ(plansza->postawioneSily.size(), 1u);
    Sila_Widok* sila = plansza->postawioneSily.front();
    plansza->startGry();
    klatka();
    ASSERT_TRUE(Plansza::graTrwa);
    const platform::Point p = sila->localToGlobal({0, 0});
    stage.touch(1, platform::TouchPhase::Began, p);
    stage.touch(1, platform::TouchPhase::Ended, p);
    EXPECT_FALSE(Plansza::graTrwa);
    EXPECT_TRUE(sklep.koszBtn->visible());
    for (int i = 0; i < 70; ++i) klatka();  // the return after the reset
    const platform::Rectangle kosz = sklep.koszBtn->bounds(nullptr);
    const platform::Point k{kosz.x + kosz.width / 2, kosz.y + kosz.height / 2};
    stage.touch(2, platform::TouchPhase::Began, k);
    stage.touch(2, platform::TouchPhase::Ended, k);
    klatka();
    EXPECT_TRUE(plansza->postawioneSily.empty());
    EXPECT_EQ(sklep.monety(), 3);
    EXPECT_EQ(sklep.wydaneMonety, 0u);
    EXPECT_FALSE(sklep.koszBtn->visible());
    EXPECT_FALSE(Plansza::przeciaganie->visible());
    EXPECT_EQ(plansza->wybranaPostawionaSila(), nullptr);
}

// Opening the left panel during an attempt stops it.
TEST_F(SilyNaPlanszy, LeftPanelStopsARunningAttempt) {
    plansza->startGry();
    klatka();
    ASSERT_TRUE(Plansza::graTrwa);
    const platform::Rectangle b = ekran->panelLewy->pokazUkryj->bounds(nullptr);
    const platform::Point p{b.x + b.width / 2, b.y + b.height / 2};
    stage.touch(1, platform::TouchPhase::Began, p);
    stage.touch(1, platform::TouchPhase::Ended, p);
    EXPECT_FALSE(Plansza::graTrwa);
    EXPECT_FALSE(ekran->panelLewy->ukryty);
}
