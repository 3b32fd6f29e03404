/*
 * Runs simulated adverts frame by frame on a hand-moved clock, and checks the log file that events
 * are written to. Advert callbacks append to one vector, which the tests compare with the expected
 * order and with the file. The juggler and the disposal queue are shared by the whole process, so
 * the fixture empties them around each test.
 */
#include "platform/display/DisposalQueue.h"
#include "platform/display/Event.h"
#include "platform/extensions/EventLog.h"
#include "platform/extensions/LocalAdverts.h"
#include "platform/tween/Juggler.h"
#include "support/ManualClockInstalled.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class LocalAdvertsTest : public testsupport::TempStoreDir {
protected:
    // The base class goes first here and last in TearDown, so the store directory is there for as
    // long as the adverts are.
    void SetUp() override {
        TempStoreDir::SetUp();
        Juggler::main().purge();
        host = std::make_unique<Sprite>();
    }
    void TearDown() override {
        // The adverts go before the sprite they were built on; the purge and flush then clear what
        // either left in the shared queues.
        adverts.reset();
        host.reset();
        Juggler::main().purge();
        DisposalQueue::instance().flush();
        TempStoreDir::TearDown();
    }
    // A test may call this twice: the new object is built before the assignment destroys the old
    // one, and events keeps what it had.
    void make(LocalAdverts::Options options) {
        adverts = std::make_unique<LocalAdverts>(*host, [] { return Rectangle{0, 0, 800, 480}; }, LocalAdverts::Look{},
                                                 options, dir / "adverts.jsonl");
        adverts->onRewardedFetched = [this] { events.push_back("fetched"); };
        adverts->onRewardedCompleted = [this] { events.push_back("completed"); };
        adverts->onRewardedHidden = [this] { events.push_back("hidden"); };
    }
    // One step is a 60 Hz frame: the clock moves, then the tweens, then disposed objects are
    // released. frames(60) is one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->advance(1.0 / 60);
            Juggler::main().advanceTime(1.0 / 60);
            DisposalQueue::instance().flush();
        }
    }
    // Closes the advert through its button's own event, as a tap would. No time passes, so what
    // follows cannot come from the countdown.
    void close() {
        Event e(events::triggered);
        adverts->closeButton()->dispatchEvent(e);
        DisposalQueue::instance().flush();
    }

    testsupport::ManualClockInstalled clock;
    std::unique_ptr<Sprite> host;
    std::unique_ptr<LocalAdverts> adverts;
    std::vector<std::string> events;
};

}  // namespace

// Events come from the frame loop, never from inside a call; an advert run
// to its end is completed, then hidden; one closed early is hidden alone.
TEST_F(LocalAdvertsTest, RewardedAdvertsReportInTheirOrderAndLater) {
    make({.fill = true, .fetchSeconds = 1, .advertSeconds = 3});
    adverts->showRewarded();
    EXPECT_FALSE(adverts->showing()) << "nothing loaded yet";
    adverts->fetchRewarded();
    EXPECT_TRUE(events.empty());
    // Sixty frames make up the one-second fetch; the call alone reported nothing.
    frames(60);
    EXPECT_EQ(events, std::vector<std::string>{"fetched"});
    adverts->showRewarded();
    ASSERT_TRUE(adverts->showing());
    EXPECT_EQ(host->childAt(host->numChildren() - 1), adverts->screen()) << "above everything";
    // Showing uses up the loaded advert, so another needs a new fetch.
    EXPECT_FALSE(adverts->isRewardedReady());
    EXPECT_EQ(adverts->countdown()->text(), "3");
    frames(60);
    EXPECT_EQ(adverts->countdown()->text(), "2");
    // With the 60 frames before, this makes 180, the whole three seconds, and the advert ends by
    // itself.
    frames(120);
    EXPECT_FALSE(adverts->showing());
    EXPECT_EQ(events, (std::vector<std::string>{"fetched", "completed", "hidden"}));

    adverts->fetchRewarded();
    frames(60);
    adverts->showRewarded();
    close();
    EXPECT_FALSE(adverts->showing());
    // The list runs on from the first advert; the second adds fetched and hidden, with no
    // completed between them.
    EXPECT_EQ(events, (std::vector<std::string>{"fetched", "completed", "hidden", "fetched", "hidden"}));
    EXPECT_EQ(testsupport::logged(dir / "adverts.jsonl"), events);
}

TEST_F(LocalAdvertsTest, WithoutFillOrHostNothingIsEverShown) {
    make({.fill = false});
    adverts->initInterstitials();
    adverts->fetchRewarded();
    frames(300);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(adverts->isInterstitialReady());
    adverts->showInterstitial();
    EXPECT_FALSE(adverts->showing());

    make({.fill = true, .fetchSeconds = 1});
    adverts->initInterstitials();
    adverts->fetchRewarded();
    host.reset();  // the screen goes before the advert loads
    DisposalQueue::instance().flush();
    // Two seconds, well past the one-second fetch, and still no fetched event, as the host is
    // gone.
    frames(120);
    adverts->showInterstitial();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(adverts->showing());
}

TEST(EventLog, OneJsonLinePerEventAndAnOldFileMovedAside) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "gizmaro-eventlog-test.jsonl";
    // Files left by an earlier run that was cut short would upset the line count and the check for
    // the moved file.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".1");
    {
        // The inner block closes the log before the file is read back.
        EventLog log(file, 200);
        log.writeEvent("analytics", "START_LEVEL", {{"_set", 0}, {"level", 3}});
        log.writeEvent("analytics", "NO_PARAMS", nullptr);
    }
    const auto lines = testsupport::logLines(file);
    // Asserted, since the lines below index both entries.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].begin().key(), "event") << "keys are read sorted; time is written first";
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"_set", 0}, {"level", 3}}));
    // Null params are written as an empty object, so a reader finds an object either way.
    EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
    // The temporary stream closes at the end of the statement, so 301 more bytes are on disk, past
    // the limit of 200, before the log is opened again.
    std::ofstream(file, std::ios::app) << std::string(300, 'x') << '\n';
    EventLog again(file, 200);
    // Opening moves the large file aside and does not create a new one while no event has been
    // written.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
    std::filesystem::remove(file.string() + ".1");
}
