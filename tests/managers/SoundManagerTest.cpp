/*
 * Drives the process-wide SoundManager with fake sounds and channels, so no audio device is
 * needed. The manager gets from a fake sound the same FakeKanal object that the test keeps in
 * plays; through it a test sets the position the manager reads, ends a playback by calling its
 * completion callback, and checks volume and stop flag. Fades move when a test calls advanceTime
 * on the main Juggler. Manager and Juggler outlive each test, so the fixture clears both before
 * and after it.
 */
#include "managers/SoundManager.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// stop() sets a flag and does not call complete, so a stopped playback and one that ran to its end
// stay two separate cases.
struct FakeKanal : IKanal {
    void stop() override { stopped = true; }
    void setVolume(double v) override { vol = v; }
    double volume() const override { return vol; }
    double positionMs() const override { return position; }
    double vol = 0, position = 0;
    int repetitions = 0;
    bool stopped = false;
    // Holds the callback given to play(); nothing here runs it until a test calls it to end the
    // playback.
    std::function<void()> complete;
};

struct FakeDzwiek : IDzwiek {
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()> onComplete) override {
        // Returns before anything is recorded, so plays counts only playbacks that got a channel.
        if (noFreeChannel) return nullptr;
        auto k = std::make_shared<FakeKanal>();
        k->vol = volume;
        k->repetitions = repetitions;
        k->complete = std::move(onComplete);
        plays.push_back(k);
        return k;
    }
    bool noFreeChannel = false;
    std::vector<std::shared_ptr<FakeKanal>> plays;
};

class SoundManagerTest : public ::testing::Test {
protected:
    // zapomnij() has to come before addSound(): an id that is already registered keeps its first
    // sound, and the manager would go on using the fakes of an earlier test.
    void SetUp() override {
        sm.zapomnij();
        platform::Juggler::main().purge();
        sm.addSound("hit", GameSound(hit));
        sm.addSound("97885071", GameSound(music, GameSound::BACKGROUND_SOUND));
    }
    void TearDown() override {
        sm.zapomnij();
        platform::Juggler::main().purge();
    }
    SoundManager& sm = SoundManager::instance();
    std::shared_ptr<FakeDzwiek> hit = std::make_shared<FakeDzwiek>();
    std::shared_ptr<FakeDzwiek> music = std::make_shared<FakeDzwiek>();
};

// The threshold is 50 + random * 100 ms, and a second playback starts only when the first is
// strictly past it. Random 0.4 gives 90, so position 100 overlaps; 0.5 gives exactly 100, so it
// does not. Position 30 lies under the lowest threshold, 50.
TEST_F(SoundManagerTest, AnEffectRequestedAgainOverlapsOnlyAfterItsThreshold) {
    struct Case {
        const char* what;
        double positionMs;
        double random;
        size_t playbacks;
    };
    const Case cases[] = {
        {"30 ms: never doubled", 30, 0.99, 1},
        {"200 ms: always doubled", 200, 0.99, 2},
        {"100 ms under a threshold of 90", 100, 0.4, 2},
        {"100 ms under a threshold of 110", 100, 0.6, 1},
        {"exactly at the threshold", 100, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs once more for each row so that no "hit" is still playing from the row before. The
        // fake belongs to the fixture and keeps its records, so plays is cleared separately.
        SetUp();
        hit->plays.clear();
        sm.losuj = [r = c.random] { return r; };
        sm.playSound("hit", 0.4, 1);
        hit->plays[0]->position = c.positionMs;
        sm.playSound("hit", 0.6, 2);
        ASSERT_EQ(hit->plays.size(), c.playbacks);
        EXPECT_DOUBLE_EQ(sm.minDlugoscSound, 50 + c.random * 100);
        EXPECT_FALSE(hit->plays[0]->stopped);
        if (c.playbacks == 2) {
            EXPECT_EQ(hit->plays[1]->vol, 0.6);
            EXPECT_EQ(hit->plays[1]->repetitions, 2);
        }
    }
}

TEST_F(SoundManagerTest, MusicPlayingAlreadyIgnoresNewRequests) {
    sm.playSound("97885071", 0.0, 999999);
    // Far past 150 ms, the upper end of the effect threshold, so an effect would overlap here. A
    // background sound does not, and its running channel keeps volume 0.0.
    music->plays[0]->position = 10'000;
    sm.playSound("97885071", 0.5, 99999);
    ASSERT_EQ(music->plays.size(), 1u);
    EXPECT_EQ(music->plays[0]->vol, 0.0);
}

TEST_F(SoundManagerTest, CompletionBookkeeping) {
    // Random 0 puts the threshold at 50 ms, so the position of 500 set below is sure to allow an
    // overlap.
    sm.losuj = [] { return 0.0; };
    sm.playSound("hit", 1);
    hit->plays[0]->complete();
    EXPECT_FALSE(sm.soundIsPlaying("hit"));
    sm.playSound("hit", 1);
    EXPECT_EQ(hit->plays.size(), 2u) << "starts afresh after its end";

    // An overlapped playback ending leaves the newer one tracked.
    hit->plays[1]->position = 500;
    sm.playSound("hit", 1);
    ASSERT_EQ(hit->plays.size(), 3u);
    hit->plays[1]->complete();
    EXPECT_TRUE(sm.soundIsPlaying("hit"));
    hit->plays[2]->complete();
    EXPECT_FALSE(sm.soundIsPlaying("hit"));

    hit->noFreeChannel = true;
    sm.playSound("hit", 1);
    EXPECT_FALSE(sm.soundIsPlaying("hit")) << "no channel: nothing recorded";
}

// Position 500 against a threshold of 50 gives two live channels under one id. Volume and stop
// must reach the older one as well as the newest.
TEST_F(SoundManagerTest, StopAndVolumeReachEveryChannelOfAnId) {
    sm.losuj = [] { return 0.0; };
    sm.playSound("hit", 1, 0);
    hit->plays[0]->position = 500;
    sm.playSound("hit", 1, 0);
    ASSERT_EQ(hit->plays.size(), 2u);
    sm.setVolume("hit", 0.3);
    EXPECT_EQ(hit->plays[0]->vol, 0.3);
    EXPECT_EQ(hit->plays[1]->vol, 0.3);
    sm.stopSound("hit");
    EXPECT_TRUE(hit->plays[0]->stopped) << "a looping overlap must not play on for ever";
    EXPECT_TRUE(hit->plays[1]->stopped);
    EXPECT_FALSE(sm.soundIsPlaying("hit"));
}

TEST_F(SoundManagerTest, UnknownIdsAndDuplicateRegistrations) {
    testing::internal::CaptureStderr();
    sm.playSound("nobody", 1);
    sm.playSound("nobody", 1);
    // Two requests, one line: an unknown id is reported once, not at each request.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sound nobody: not registered; nothing plays\n");
    EXPECT_FALSE(sm.soundIsPlaying("nobody"));
    sm.stopSound("nobody");
    sm.setVolume("nobody", 1);
    sm.tweenVolume("nobody", 1);

    auto other = std::make_shared<FakeDzwiek>();
    // The second registration under "hit" is ignored, so the request below reaches the first fake.
    sm.addSound("hit", GameSound(other));
    sm.playSound("hit", 1);
    EXPECT_EQ(hit->plays.size(), 1u);
    EXPECT_TRUE(other->plays.empty());
}

TEST_F(SoundManagerTest, FadesRunOnTheFrameClock) {
    sm.playSound("97885071", 0.0, 999999);
    // Linear from 0 to 0.5 over 4 s, so 2 s in the volume is 0.25.
    sm.tweenVolume("97885071", 0.5, 4);
    platform::Juggler::main().advanceTime(2.0);
    EXPECT_NEAR(music->plays[0]->vol, 0.25, 1e-6);
    platform::Juggler::main().advanceTime(2.0);
    EXPECT_NEAR(music->plays[0]->vol, 0.5, 1e-6);

    sm.losuj = [] { return 0.0; };
    sm.playSound("hit", 0.8, 0);
    hit->plays[0]->position = 500;
    sm.playSound("hit", 0.8, 0);
    sm.muteAllFxSound();
    // Half of the start volume 0.8 is left after 0.4 s. The next 0.41 s carry the fade past its
    // end, where both channels are stopped and the id is no longer playing.
    platform::Juggler::main().advanceTime(0.4);
    EXPECT_NEAR(hit->plays[1]->vol, 0.4, 1e-6);
    EXPECT_TRUE(sm.soundIsPlaying("hit"));
    platform::Juggler::main().advanceTime(0.41);
    EXPECT_FALSE(sm.soundIsPlaying("hit"));
    EXPECT_TRUE(hit->plays[0]->stopped);
    EXPECT_TRUE(hit->plays[1]->stopped);
    EXPECT_TRUE(sm.soundIsPlaying("97885071"));
    EXPECT_NEAR(music->plays[0]->vol, 0.5, 1e-6) << "effects fade alone";

    sm.muteAll();
    platform::Juggler::main().advanceTime(1.01);
    EXPECT_FALSE(sm.soundIsPlaying("97885071"));
    EXPECT_TRUE(music->plays[0]->stopped);
}

TEST_F(SoundManagerTest, AFadeEndsWithItsPlayback) {
    bool completed = false;
    sm.playSound("97885071", 0.5, 1);
    sm.tweenVolume("97885071", 0.0, 2, [&] { completed = true; });
    sm.stopSound("97885071");
    sm.playSound("97885071", 0.5, 1);
    // Longer than the 2 s fade, so its callback would have run by now if stopSound() had left the
    // fade alive.
    platform::Juggler::main().advanceTime(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(music->plays[1]->vol, 0.5) << "the old fade does not touch the new playback";

    sm.tweenVolume("97885071", 0.1, 1);
    sm.stopTween("97885071");
    platform::Juggler::main().advanceTime(1);
    EXPECT_EQ(music->plays[1]->vol, 0.5);
}

}  // namespace
