#include "PlanszaDlaPaneli.h"

#include "Gizmaro.h"
#include "managers/ManagerReklam.h"
#include "managers/ManagerZyc.h"
#include "platform/display/DisposalQueue.h"
#include "platform/tween/Juggler.h"
#include "support/TempStoreDir.h"
#include "ui/Bateria.h"
#include "ui/PanelLewy.h"

#include <gtest/gtest.h>

namespace {

class PanelBoczny : public testsupport::TempStoreDir {
protected:
    void TearDown() override {
        Gizmaro::ustawNotch(false);
        ManagerZyc::instance().zapomnij();
        ManagerReklam::instance().zapomnij();
        platform::DisposalQueue::instance().flush();
        testsupport::TempStoreDir::TearDown();
    }
};

}  // namespace

// Opening slides the panel to 100 and stops a running attempt; closing slides
// it back and hides Boards and Settings only once the slide has ended.
TEST_F(PanelBoczny, LeftPanelOpensStopsTheAttemptAndHidesItsButtonsAfterClosing) {
    PlanszaDlaPaneli plansza;
    PanelLewy panel(133);
    panel.plansza = &plansza;
    EXPECT_EQ(panel.x(), 20);
    EXPECT_FALSE(panel.planszeBtn->visible());
    EXPECT_FALSE(panel.ustawieniaBtn->visible());
    nacisnij(*panel.pokazUkryj);
    EXPECT_EQ(plansza.zatrzymania, 0);  // none was running
    EXPECT_TRUE(panel.planszeBtn->visible());
    platform::Juggler::main().advanceTime(0.31);
    EXPECT_FLOAT_EQ(panel.x(), 100);
    plansza.gra = true;
    nacisnij(*panel.pokazUkryj);  // closing never stops anything
    EXPECT_TRUE(plansza.gra);
    EXPECT_TRUE(panel.ukryty);
    EXPECT_TRUE(panel.ustawieniaBtn->visible());  // still pressable during the slide
    platform::Juggler::main().advanceTime(0.31);
    EXPECT_FLOAT_EQ(panel.x(), 20);
    EXPECT_FALSE(panel.ustawieniaBtn->visible());
    EXPECT_FALSE(panel.grafika->visible());
    nacisnij(*panel.pokazUkryj);
    EXPECT_EQ(plansza.zatrzymania, 1);
    EXPECT_FALSE(plansza.gra);
}

TEST_F(PanelBoczny, NotchMovesTheToggleAndSettingsToTheBottom) {
    Gizmaro::ustawNotch(true);
    PanelLewy panel;
    const float H = static_cast<float>(Gizmaro::wysOkna);
    EXPECT_FLOAT_EQ(panel.pokazUkryj->y(), H / 2 - 55);
    EXPECT_FLOAT_EQ(panel.ustawieniaBtn->y(), H / 2 - 80);
    EXPECT_FLOAT_EQ(panel.planszeBtn->y(), -H / 2 + 20);
}

// The fill slides in 2 units per unit of energy behind a window that stays
// at x 3..163; pending battery energy counts, the total at most 80.
TEST_F(PanelBoczny, BatteryFillFollowsEnergyAndPendingBatteries) {
    struct Case {
        double life, zebrane, x;
    };
    const Case cases[] = {{75, 30, 3}, {0, 0, -157}, {40.5, 0, -76}, {80, 0, 3}, {10, 30, -77}};
    Bateria bateria;
    for (const Case& c : cases) {
        ManagerZyc::instance().life = c.life;
        ManagerZyc::instance().zebraneZycia = c.zebrane;
        bateria.odswiez();
        EXPECT_DOUBLE_EQ(bateria.pelnaImg->x(), c.x) << c.life << " + " << c.zebrane;
        EXPECT_DOUBLE_EQ(bateria.pelnaImg->x() + bateria.maskaX, 3);
        EXPECT_DOUBLE_EQ(bateria.maska->x(), 3);
    }
}

TEST_F(PanelBoczny, BatteryPlusAndVideoIconGoTogetherWithTheAdvert) {
    Bateria bateria;
    EXPECT_FALSE(bateria.plusBtn->visible());
    EXPECT_FALSE(bateria.ikonaWideo->visible());
    ManagerReklam::instance().onRewardedFetched();
    EXPECT_TRUE(bateria.plusBtn->visible());
    EXPECT_TRUE(bateria.ikonaWideo->visible());
    // Closed: the next one is fetched, and the buttons wait for it.
    ManagerReklam::instance().onRewardedHidden();
    EXPECT_FALSE(bateria.plusBtn->visible());
    EXPECT_FALSE(bateria.ikonaWideo->visible());
}
