/*
 * Runs the advert manager against a local service and checks the 120 seconds between interstitials
 * and the rewarded flow from fetch to close. Time moves only through czas(), which steps the
 * manual clock, the juggler and the disposal queue together; what the service did is then read
 * from the advert log. A rewarded advert has to be fetched before it can be shown, so those tests
 * wait fetchSeconds first.
 */
#include "managers/ManagerReklam.h"
#include "managers/ManagerZyc.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"
#include "support/ManualClockInstalled.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"
#include "ui/Bateria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The advert manager on its local stand-in, shown on a bare screen, with a
// clock moved by hand: the spacing of interstitials and the rewarded flow.
class ManagerReklamTest : public testsupport::TempStoreDir {
protected:
    // Leftover tweens are purged before init, so nothing from an earlier test runs on this screen.
    void SetUp() override {
        TempStoreDir::SetUp();
        platform::Juggler::main().purge();
        reklamy().zapomnij();
        ManagerZyc::instance().zapomnij();
        reklamy().init(ekran);
    }
    void TearDown() override {
        reklamy().zapomnij();
        ManagerZyc::instance().zapomnij();
        platform::Juggler::main().purge();
        // Queued objects are released while the screen they were shown on still exists.
        platform::DisposalQueue::instance().flush();
        TempStoreDir::TearDown();
    }
    static ManagerReklam& reklamy() { return ManagerReklam::instance(); }
    // Frame by frame, as the game moves on.
    void czas(double s) {
        // Rounded to whole frames: 0.15 s gives 9, 0.05 s gives 3.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) {
            clock->advance(1.0 / 60);
            platform::Juggler::main().advanceTime(1.0 / 60);
            platform::DisposalQueue::instance().flush();
        }
    }
    long ile(const std::string& wywolanie) const {
        const auto w = testsupport::logged(testsupport::advertsLog(), "call");
        return std::count(w.begin(), w.end(), wywolanie);
    }
    void zamknij() {
        platform::Button* b = reklamy().usluga()->closeButton();
        ASSERT_NE(b, nullptr);
        // Sends the event a tap on the close button would.
        platform::Event e(platform::events::triggered);
        b->dispatchEvent(e);
        platform::DisposalQueue::instance().flush();
    }
    // A rewarded advert for energy, asked for as the battery does, and
    // either watched to its end or closed at once.
    void rewarded(bool doKonca) {
        ASSERT_TRUE(reklamy().rewardedAD_Ready);
        const long przed = ile("showRewarded");
        // The kind of reward is set before the advert is asked for.
        reklamy().rodzajNagrody = ManagerReklam::LIFE;
        reklamy().pokazRewardedZycie(bateria, 0, 2);
        ASSERT_EQ(ile("showRewarded"), przed + 1);
        if (doKonca) czas(reklamy().usluga()->options().advertSeconds);
        else zamknij();
        ASSERT_FALSE(reklamy().usluga()->showing());
    }

    testsupport::ManualClockInstalled clock;
    platform::Sprite ekran;
    Bateria bateria;
};

}  // namespace

TEST_F(ManagerReklamTest, InterstitialsComeAtMostEvery120Seconds) {
    EXPECT_TRUE(reklamy().moznaPokazac()) << "the first may come at once";
    reklamy().pokazIntersitals(0, 2);
    EXPECT_EQ(ile("showInterstitial"), 1);
    czas(reklamy().usluga()->options().advertSeconds);  // it ends by itself
    czas(100);
    reklamy().pokazIntersitals(0, 3);
    EXPECT_EQ(ile("showInterstitial"), 1) << "119 s after the first: nothing, and nothing remembered";
    // Brings the time since the first advert was shown to 120.05 s, whatever the advert's length.
    // The refused call in between must not have restarted the count.
    czas(120 - 100 - reklamy().usluga()->options().advertSeconds + 0.05);
    reklamy().pokazIntersitals(0, 4);
    EXPECT_EQ(ile("showInterstitial"), 2);
    zamknij();
    czas(130);
    EXPECT_TRUE(reklamy().moznaPokazac());
}

TEST_F(ManagerReklamTest, OnlyAnAdvertWatchedToTheEndRestartsTheSpacing) {
    czas(reklamy().usluga()->options().fetchSeconds);
    rewarded(false);
    EXPECT_TRUE(reklamy().moznaPokazac()) << "closed early: no spacing";
    EXPECT_FALSE(reklamy().rewardedAD_Ready) << "the next one is being fetched";
    czas(reklamy().usluga()->options().fetchSeconds);
    rewarded(true);
    EXPECT_FALSE(reklamy().moznaPokazac());
    // After a rewarded advert the count starts at its end: 119.9 s is too early, 120.05 s is
    // enough.
    czas(119.9);
    EXPECT_FALSE(reklamy().moznaPokazac());
    czas(0.15);
    EXPECT_TRUE(reklamy().moznaPokazac());
    // The first advert is hidden without "completed"; the second has it. Each close is followed by
    // a new fetch.
    EXPECT_EQ(testsupport::logged(testsupport::advertsLog()),
              (std::vector<std::string>{"fetched", "hidden", "fetched", "completed", "hidden", "fetched"}));
}
