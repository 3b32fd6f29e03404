/*
 * Checks the results window inside a real Plansza: the score counting up, the stars, the falling
 * buttons and the limit on adverts. A test sets the score and stars, calls koniec to open the
 * window, moves the animation clock by hand and calls ukryj before the next opening. Tweens run on
 * the main Juggler, which all tests share, so it is emptied before and after each one.
 */
#include "Gizmaro.h"
#include "core/Plansza.h"
#include "managers/ManagerReklam.h"
#include "platform/display/DisposalQueue.h"
#include "platform/tween/Juggler.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"
#include "ui/PlanszaWyniki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlanszaWynikiTest : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        // Fixes the window at 800 units wide; the star positions below are worked out from that
        // width.
        Gizmaro::obliczMetryki(800, 480, 160);
        platform::Juggler::main().purge();
        plansza = std::make_unique<Plansza>(480, 800);
        plansza->nrSetu = 7;  // no such set: Replay and Next load nothing
        // Not the first board, so that adverts are allowed; the advert test switches to 1 for the
        // opposite case.
        plansza->nrPlanszy = 2;
        // The board owns the window and wyniki only points to it, so the pointer is good until
        // plansza is reset.
        wyniki = plansza->addChild(std::make_unique<PlanszaWyniki>(plansza.get()));
        plansza->planszaWyniki = wyniki;
    }
    void TearDown() override {
        ManagerReklam::instance().zapomnij();
        // Destroys the results window with the board. The disposal queue and the juggler are
        // emptied afterwards, so that whatever this leaves in them is cleared as well.
        plansza.reset();
        platform::DisposalQueue::instance().flush();
        platform::Juggler::main().purge();
        TempStoreDir::TearDown();
    }
    // Moves the tweens on by s seconds at once; no real time passes.
    void czas(double s) { platform::Juggler::main().advanceTime(s); }

    std::unique_ptr<Plansza> plansza;
    PlanszaWyniki* wyniki = nullptr;
};

TEST_F(PlanszaWynikiTest, CountUpInTwentyTicks) {
    struct Wiersz {
        std::uint32_t wynik;
        std::vector<std::string> oczekiwane;  // after ticks 1, 2, ..., 20
    };
    // 15 / 20 is 0 in whole numbers, so the text stays "0" for 19 ticks and the last tick writes
    // the full score.
    std::vector<std::string> male(19, "0");
    male.push_back("15");
    std::vector<std::string> duze;
    // 930 / 20 gives a whole step of 46, so tick 19 shows 874. The last tick must jump to 930,
    // because 20 steps would only reach 920.
    for (int k = 1; k <= 19; ++k) duze.push_back(std::to_string(46 * k));
    duze.push_back("930");
    for (const Wiersz& w : {Wiersz{930, duze}, Wiersz{15, male}}) {
        wyniki->wynik = w.wynik;
        wyniki->koniec(true);
        ASSERT_NE(wyniki->punktyTxt, nullptr);
        EXPECT_EQ(wyniki->punktyTxt->text(), "") << "nothing for the first 50 ms";
        std::vector<std::string> teksty;
        for (int k = 0; k < 20; ++k) {
            czas(0.05);
            teksty.push_back(wyniki->punktyTxt->text());
        }
        EXPECT_EQ(teksty, w.oczekiwane);
        // Another second passes to show that the counting has ended and the text stays at the
        // final score.
        czas(1.0);
        EXPECT_EQ(wyniki->punktyTxt->text(), std::to_string(w.wynik));
        wyniki->ukryj();
    }
}

TEST_F(PlanszaWynikiTest, StarsByCountWithTheirPlacesAndDelays) {
    for (unsigned gwiazdki = 1; gwiazdki <= 3; ++gwiazdki) {
        SCOPED_TRACE(gwiazdki);
        wyniki->wynik = 2500;
        // Stars come in pairs, so 1, 2 or 3 earned stars light 2, 4 or 6 pictures. The number is
        // set before koniec opens the window.
        wyniki->pokazGwiazdki(2 * gwiazdki);
        wyniki->koniec(false);
        // The full score is centred in the 800-wide window: tw is its width.
        const float tx = wyniki->punktyTxt->x(), tw = 800 - 2 * tx;
        // Even indexes stand to the right of the score and odd ones to the left, each pair higher
        // than the one before. If the text began at 300 it would be 200 wide, and the first pair
        // would be at 515 and 270.
        const float x[6] = {tx + tw + 15, tx - 30, tx + tw + 40, tx - 55, tx + tw + 15, tx - 30};
        const float y[6] = {225, 225, 175, 175, 125, 125};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(wyniki->gwiazdki[i]->visible(), i < static_cast<int>(2 * gwiazdki)) << i;
            EXPECT_FLOAT_EQ(wyniki->gwiazdki[i]->x(), x[i]) << i;
            EXPECT_FLOAT_EQ(wyniki->gwiazdki[i]->y(), y[i]) << i;
        }
        czas(0.2);
        EXPECT_EQ(wyniki->gwiazdki[0]->alpha(), 0.0f) << "the first pair waits 0.25 s";
        // The clock is now at 0.3 s, past the first pair's delay of 0.25 s but well short of the
        // middle pair's 0.75 s.
        czas(0.1);
        EXPECT_GT(wyniki->gwiazdki[0]->alpha(), 0.0f);
        if (gwiazdki >= 2) {
            EXPECT_EQ(wyniki->gwiazdki[2]->alpha(), 0.0f) << "the middle pair waits 0.75 s";
        }
        EXPECT_EQ(wyniki->nextBtn, nullptr) << "the set's last board has no Next";
        wyniki->ukryj();
        for (auto* g : wyniki->gwiazdki) EXPECT_FALSE(g->visible());
    }
}

// The second round shows that a reopened window starts from the beginning: Replay is back at 250
// and Next is transparent, although the first round left them at 300 and opaque.
TEST_F(PlanszaWynikiTest, ButtonsDropInAgainOnEveryOpening) {
    for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
        wyniki->koniec(true);
        ASSERT_NE(wyniki->nextBtn, nullptr);
        EXPECT_FLOAT_EQ(wyniki->replayBtn->y(), 250.0f);
        EXPECT_FLOAT_EQ(wyniki->nextBtn->alpha(), 0.0f);
        czas(2.5);
        EXPECT_FLOAT_EQ(wyniki->planszeBtn->y(), 300.0f);
        EXPECT_FLOAT_EQ(wyniki->replayBtn->y(), 300.0f);
        EXPECT_FLOAT_EQ(wyniki->nextBtn->y(), 300.0f);
        EXPECT_FLOAT_EQ(wyniki->nextBtn->alpha(), 1.0f);
        wyniki->ukryj();
        // Hiding drops the Next button, so its pointer has to be read again after each koniec.
        EXPECT_EQ(wyniki->nextBtn, nullptr);
    }
}

TEST_F(PlanszaWynikiTest, AtMostOneInterstitialPerOpeningAndNoneOnTheFirstBoard) {
    // The advert service on a screen of its own, its spacing out of the way.
    platform::Sprite ekran;
    ManagerReklam& reklamy = ManagerReklam::instance();
    reklamy.odstepReklam = 0;
    reklamy.init(ekran);
    // Returns the number of interstitials shown since the test began, not since the last call. An
    // advert still open is closed through its own button, so the next opening starts without one.
    auto pokazane = [&] {
        const auto wywolania = testsupport::logged(testsupport::advertsLog(), "call");
        if (platform::Button* zamknij = reklamy.usluga()->closeButton()) {
            platform::Event e(platform::events::triggered);
            zamknij->dispatchEvent(e);
        }
        return std::count(wywolania.begin(), wywolania.end(), "showInterstitial");
    };
    wyniki->koniec(true);
    wyniki->onReplay();
    EXPECT_EQ(pokazane(), 1);
    wyniki->koniec(true);
    wyniki->onReplay();
    // Replay has already used this opening's advert, so Next adds none and the total goes from 1
    // to 2, not 3.
    wyniki->onNext();
    EXPECT_EQ(pokazane(), 2);

    // On board 1 the same steps leave the total at 2.
    plansza->nrPlanszy = 1;
    wyniki->koniec(true);
    wyniki->onReplay();
    EXPECT_EQ(pokazane(), 2);
}

}  // namespace
