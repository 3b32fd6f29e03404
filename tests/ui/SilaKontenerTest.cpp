#include "PlanszaDlaPaneli.h"

#include "Gizmaro.h"
#include "elementy/Sila_Widok.h"
#include "platform/display/DisposalQueue.h"
#include "support/TempStoreDir.h"
#include "ui/PanelPrawy.h"
#include "ui/SilaKontener.h"

#include <gtest/gtest.h>

namespace {

class SilaKontenerUpuszczenie : public testsupport::TempStoreDir {
protected:
    void TearDown() override {
        Gizmaro::skalaEkranu = 1.0;
        platform::DisposalQueue::instance().flush();
        testsupport::TempStoreDir::TearDown();
    }
};

}  // namespace

// The force's centre lands on the icon's centre at the release, whatever
// point of the icon was grabbed and whatever the screen scale; the icon goes
// home and the holder shows its price as coins.
TEST_F(SilaKontenerUpuszczenie, ForceCentreIsTheIconCentreAtRelease) {
    struct Case {
        double skala;
        platform::Point chwyt;  // in the icon, layout units
        platform::Point ruch;   // of the finger, stage units
    };
    const Case cases[] = {
        {1.0, {0, 0}, {0, 0}},  // a tap adds the force where the icon rests
        {1.0, {30, 20}, {-250, 140}},
        {1.0, {59, 39}, {-400, 10}},
        {1.5, {10, 5}, {-200, 60}},
        {1.5, {50, 35}, {-300, -20}},
    };
    for (const Case& c : cases) {
        Gizmaro::skalaEkranu = c.skala;
        PlanszaDlaPaneli plansza;
        platform::Sprite ekran;  // the play screen, scaled by 1 / skalaEkranu
        ekran.setScale(static_cast<float>(1.0 / c.skala));
        PanelPrawy* panel = ekran.addChild(std::make_unique<PanelPrawy>());
        panel->plansza = &plansza;
        panel->utworzElementy({{PanelPrawy::klasySil[0]}}, 5);
        SilaKontener& k = *panel->pierwszyKontener();
        k.ikonka()->setTexture(obrazek(60, 40));
        const platform::Point ikona = k.ikonka()->localToGlobal({0, 0});  // stage units
        const platform::Point start{static_cast<float>(ikona.x + c.chwyt.x / c.skala),
                                    static_cast<float>(ikona.y + c.chwyt.y / c.skala)};
        const platform::Point koniec{start.x + c.ruch.x, start.y + c.ruch.y};
        dotknij(*k.ikonka(), 1, platform::TouchPhase::Began, start);
        dotknij(*k.ikonka(), 1, platform::TouchPhase::Moved, koniec);
        const platform::Point srodek = k.ikonka()->localToGlobal({30, 20});  // where the icon is now
        // Dragged, the force itself shows, at its board size, centred where it will land.
        auto* obraz = dynamic_cast<Sila_Widok*>(k.obrazPrzeciagania);
        ASSERT_NE(obraz, nullptr);
        const platform::Point obrazNaEkranie = obraz->localToGlobal({0, 0});
        EXPECT_NEAR(obrazNaEkranie.x, srodek.x, 1e-3);
        EXPECT_NEAR(obrazNaEkranie.y, srodek.y, 1e-3);
        EXPECT_NEAR(obraz->transformationMatrixTo(&ekran).a, 1.0, 1e-6) << "board pixels are layout units";
        EXPECT_EQ(k.ikonka()->alpha(), 0.0f);
        dotknij(*k.ikonka(), 1, platform::TouchPhase::Ended, koniec);
        EXPECT_EQ(k.obrazPrzeciagania, nullptr);
        EXPECT_EQ(k.ikonka()->alpha(), 1.0f);
        ASSERT_EQ(plansza.upuszczone.size(), 1u);
        EXPECT_NEAR(plansza.upuszczone[0].x, srodek.x * c.skala, 1e-3);
        EXPECT_NEAR(plansza.upuszczone[0].y, srodek.y * c.skala, 1e-3);
        EXPECT_EQ(k.ikonka()->x(), 0);
        EXPECT_EQ(k.ikonka()->y(), 0);
        EXPECT_EQ(panel->monety(), 3);
        plansza.sily.wyczysc();
    }
}

TEST_F(SilaKontenerUpuszczenie, PriceStackAndDisabledSlot) {
    PanelPrawy panel;
    EXPECT_EQ(panel.sily[1]->stosMonet->numChildren(), 3);  // magnet
    EXPECT_EQ(panel.sily[2]->stosMonet->numChildren(), 1);  // ramp
    EXPECT_EQ(panel.sily[1]->nazwaKlasy, "Magnes");
    SilaKontener& k = *panel.sily[1];
    EXPECT_FALSE(k.czyAktywny());  // disabled until the board offers it
    EXPECT_FALSE(k.ikonka()->visible());
    EXPECT_FALSE(k.ikonka()->touchable());
    EXPECT_TRUE(k.wglebienie->visible());
    k.aktywuj();
    EXPECT_TRUE(k.ikonka()->touchable());
    EXPECT_TRUE(k.stosMonet->visible());
}
