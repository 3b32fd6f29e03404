/*
 * Plays generated WAV files through a real audio device and checks handles, volumes, positions and
 * completion callbacks. A playback ends on the audio thread, but its callback waits in the main
 * thread queue until a test drains it, and several tests use that gap. Each test opens its own
 * device, as a second one cannot open beside it, while the files are written once for the whole
 * suite. Inner blocks close a device early where a test needs to see what remains afterwards.
 */
#include <gtest/gtest.h>

#include "platform/app/MainThreadQueue.h"
#include "platform/assets/AssetManager.h"
#include "platform/clock/Clock.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundClip.h"
#include "support/DrainUntil.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using platform::AudioDevice;
using platform::MainThreadQueue;
using platform::SoundChannel;
using platform::SoundClip;
using testsupport::drainUntil;

namespace {

// A mono 16-bit WAV of a quiet tone.
void writeWav(const fs::path& file, int milliseconds) {
    const int rate = 22050;
    // 40 milliseconds give 22050 * 40 / 1000 = 882 samples, and 3000 give 66150.
    const int samples = rate * milliseconds / 1000;
    std::vector<std::int16_t> pcm(samples);
    // A square wave with a period of 50 samples, so 22050 / 50 = 441 cycles a second, at a small
    // part of the 16-bit range.
    for (int i = 0; i < samples; ++i) pcm[i] = static_cast<std::int16_t>((i % 50 < 25) ? 800 : -800);
    // WAV numbers are little-endian and these helpers write the machine's own byte order, so they
    // count on a little-endian machine.
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus
    // the data. For 40 milliseconds that is 36 + 1764 = 1800.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow; they must add up to 16 bytes.
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    // Bytes a second, then bytes a sample frame, then bits a sample. They must agree: one channel
    // of 16 bits is 2 bytes, so 44100 bytes a second.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
}

// The queue belongs to the process, so it is emptied before and after each test; a completion left
// by one test would otherwise run in the next.
class SoundRealThread : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("gizmaro-sound-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "short.wav", 40);
        writeWav(dir_ / "long.wav", 3000);
        // It starts with the right tag but has no proper chunks, so a check of the first four
        // bytes alone would let it through.
        std::ofstream(dir_ / "garbage.wav", std::ios::binary) << "RIFF nonsense";
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override { MainThreadQueue::instance().clear(); }
    void TearDown() override { MainThreadQueue::instance().clear(); }

    static fs::path file(const char* name) { return dir_ / name; }
    // Static because the suite's setup runs before any fixture object exists.
    static inline fs::path dir_;
};

}  // namespace

TEST_F(SoundRealThread, CompletionRunsOnTheMainThreadWhenTheQueueIsDrained) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.error();
    auto clip = SoundClip::load(file("short.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->durationMs(), 40.0, 1.0);

    // Plain variables are enough here because the callback is expected on this same thread.
    int calls = 0;
    std::thread::id ranOn;
    SoundChannel channel = clip->play(0.5f, 2, [&] {
        ++calls;
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_FLOAT_EQ(channel.volume(), 0.5f);

    // The mixer ends it on the audio thread; nothing runs until the drain.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The time limit stops a stuck device from hanging the test; the assertion after the loop
    // tells the two outcomes apart.
    while (channel.isPlaying() && std::chrono::steady_clock::now() < guard)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_FALSE(channel.isPlaying());
    // The playback is over, yet its callback has not run. It must wait for the drain, or it would
    // run on the audio thread.
    EXPECT_EQ(calls, 0);
    MainThreadQueue::instance().drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // A finished playback has no position, so its handle answers 0.
    EXPECT_EQ(channel.positionMs(), 0.0);
}

TEST_F(SoundRealThread, RetriggeredEffectGetsItsOwnChannelAndEachStopsAlone) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.error();
    auto clip = SoundClip::load(file("long.wav"));
    ASSERT_TRUE(clip);
    int completions = 0;
    // The clip lasts three seconds, so neither playback should end by itself before it is stopped
    // below.
    SoundChannel first = clip->play(1.0f, 1, [&] { ++completions; });
    SoundChannel second = clip->play(0.3f, 1, [&] { ++completions; });
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());

    first.stop();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // Stopping the first must leave the second's volume alone as well, even though both come from
    // one clip.
    EXPECT_FLOAT_EQ(second.volume(), 0.3f);
    second.stop();
    EXPECT_FALSE(second.isPlaying());
    MainThreadQueue::instance().drain();
    EXPECT_EQ(completions, 0);  // stopped playbacks report no completion
}

TEST_F(SoundRealThread, ReusedChannelIsNeverReachedThroughAnOldHandle) {
    // With a single channel, every new playback has to reuse the one before it.
    AudioDevice device(1);
    ASSERT_TRUE(device.isOpen()) << device.error();
    auto longClip = SoundClip::load(file("long.wav"));
    auto shortClip = SoundClip::load(file("short.wav"));
    ASSERT_TRUE(longClip && shortClip);

    // No free channel: nothing plays, the handle is empty.
    SoundChannel old = longClip->play();
    ASSERT_TRUE(old);
    EXPECT_FALSE(longClip->play());
    old.stop();

    // Takes the channel that old has just given up. From here old refers to a playback that is
    // over.
    SoundChannel now = longClip->play(0.7f);
    ASSERT_TRUE(now);
    old.stop();
    // If the stale handle still reached the channel, the new playback would fall silent and the
    // volume check below would fail.
    old.setVolume(0.0f);
    EXPECT_FALSE(old.isPlaying());
    EXPECT_TRUE(now.isPlaying());
    EXPECT_FLOAT_EQ(now.volume(), 0.7f);
    now.stop();

    // An end reported late belongs to the playback that ended, not to the
    // one that took its channel meanwhile.
    int firstDone = 0, secondDone = 0;
    SoundChannel first = shortClip->play(1.0f, 1, [&] { ++firstDone; });
    ASSERT_TRUE(first);
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only the end of the sound is awaited. The queue is left undrained on purpose, so the first
    // completion is still pending.
    while (first.isPlaying() && std::chrono::steady_clock::now() < guard)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The channel changes hands before the drain. A completion looked up by channel alone would
    // now reach the wrong callback.
    SoundChannel second = longClip->play(1.0f, 1, [&] { ++secondDone; });
    ASSERT_TRUE(second);
    MainThreadQueue::instance().drain();
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_TRUE(second.isPlaying());
    second.stop();
}

TEST_F(SoundRealThread, PositionFollowsTheProcessClock) {
    // The cast on the next line is valid only because a ManualClock was installed just before it.
    platform::Clock::replace(std::make_unique<platform::ManualClock>());
    auto& clock = static_cast<platform::ManualClock&>(platform::Clock::current());
    {
        AudioDevice device;
        ASSERT_TRUE(device.isOpen()) << device.error();
        auto clip = SoundClip::load(file("long.wav"));
        ASSERT_TRUE(clip);
        // Moves the clock off zero before playing, so a position measured from the clock's start
        // would read 5000 instead of 0.
        clock.advance(5.0);
        SoundChannel channel = clip->play();
        EXPECT_EQ(channel.positionMs(), 0.0);
        clock.advance(0.2);
        // 0.2 seconds of clock time are 200 milliseconds, whatever the mixer has really played by
        // then.
        EXPECT_NEAR(channel.positionMs(), 200.0, 1e-6);
        channel.stop();
    }
    // Done after the inner block, so the device and the channel are gone before the clock they
    // used. The reference clock must not be used past this point.
    platform::Clock::replace(nullptr);
}

TEST_F(SoundRealThread, StreamsPlayOneAtATimeAndReportTheirEnd) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.error();
    auto music = SoundClip::load(file("long.wav"), SoundClip::Kind::Stream);
    auto jingle = SoundClip::load(file("short.wav"), SoundClip::Kind::Stream);
    ASSERT_TRUE(music && jingle);

    int musicDone = 0, jingleDone = 0;
    SoundChannel first = music->play(0.5f, 0, [&] { ++musicDone; });
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.isPlaying());
    // Starting the jingle takes over from the music, as streams do not overlap.
    SoundChannel second = jingle->play(1.0f, 1, [&] { ++jingleDone; });
    ASSERT_TRUE(second);
    EXPECT_FALSE(first.isPlaying());
    first.setVolume(0.0f);  // reaches nothing now
    EXPECT_FLOAT_EQ(second.volume(), 1.0f);
    // The jingle ends by itself, so its completion is awaited by draining the queue until it
    // arrives.
    ASSERT_TRUE(drainUntil([&] { return jingleDone == 1; }));
    EXPECT_EQ(musicDone, 0);  // replaced counts as stopped
    EXPECT_FALSE(second.isPlaying());
}

TEST_F(SoundRealThread, BadClipsAndClosedDeviceLoadNothingAndPlayNothing) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SoundClip::load(file("long.wav")));  // no device yet
    {
        AudioDevice device;
        ASSERT_TRUE(device.isOpen()) << device.error();
        AudioDevice second;
        // The first device is still open, and the second must report failure instead of sharing
        // it.
        EXPECT_FALSE(second.isOpen());
        EXPECT_FALSE(SoundClip::load(file("garbage.wav")));
        EXPECT_FALSE(SoundClip::load(file("absent.wav")));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Each failed load names its file, so a bad clip can be found from the log.
    EXPECT_NE(err.find("garbage.wav"), std::string::npos) << err;
    EXPECT_NE(err.find("absent.wav"), std::string::npos) << err;

    // An empty handle has no playback behind it, and calls on it must do nothing and return quiet
    // defaults.
    SoundChannel none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.isPlaying());
    none.stop();
    EXPECT_EQ(none.positionMs(), 0.0);
}

TEST_F(SoundRealThread, AssetManagerLoadsSoundsByStemOnlyWithAnOpenDevice) {
    const fs::path root = dir_ / "assets";
    fs::create_directories(root / "sounds");
    // The sound is asked for by this name without its folder or extension. Overwriting lets the
    // copy succeed if the file is already there.
    fs::copy_file(file("short.wav"), root / "sounds" / "97885071.wav", fs::copy_options::overwrite_existing);
    {
        // Without output the sound is known, silent, and not reported missing.
        auto silent = platform::AssetManager::create(1.0f, root, nullptr);
        ASSERT_TRUE(silent);
        silent->loadAll();
        EXPECT_FALSE(silent->sound("97885071"));
        // Checked after the lookup, so a lookup that recorded the name as missing would be
        // noticed.
        EXPECT_TRUE(silent->missingNames().empty());
    }
    AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.error();
    auto assets = platform::AssetManager::create(1.0f, root, nullptr);
    ASSERT_TRUE(assets);
    assets->loadAll();
    std::shared_ptr<SoundClip> music = assets->sound("97885071");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name(), "97885071");
    SoundChannel channel = music->play();
    EXPECT_TRUE(channel.isPlaying());
    channel.stop();
}

TEST_F(SoundRealThread, ClipsAndHandlesOutlivingTheDeviceAreHarmless) {
    // Declared outside the block so that clips and handles are still held when the device is
    // destroyed.
    std::shared_ptr<SoundClip> effect, stream;
    SoundChannel a, b;
    int completions = 0;
    {
        AudioDevice device;
        ASSERT_TRUE(device.isOpen()) << device.error();
        effect = SoundClip::load(file("long.wav"));
        stream = SoundClip::load(file("long.wav"), SoundClip::Kind::Stream);
        ASSERT_TRUE(effect && stream);
        a = effect->play(1.0f, 1, [&] { ++completions; });
        b = stream->play(1.0f, 1, [&] { ++completions; });
        ASSERT_TRUE(a.isPlaying() && b.isPlaying());
    }
    MainThreadQueue::instance().drain();
    // Closing the device cuts both playbacks short, which counts as stopping them, so no
    // completion may be queued.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(a.isPlaying());
    // The clip object still exists but has no device to play on, so it returns an empty handle.
    EXPECT_FALSE(effect->play());
    b.stop();
    {
        // A later device does not take the old handles for its own.
        AudioDevice again;
        ASSERT_TRUE(again.isOpen()) << again.error();
        auto fresh = SoundClip::load(file("long.wav"));
        // The first playback on a new device may well sit where a sat on the old one, which is the
        // case being tried.
        SoundChannel c = fresh->play();
        EXPECT_TRUE(c.isPlaying());
        EXPECT_FALSE(a.isPlaying());
        // Must not touch the new playback; the check after it would catch a handle matched by
        // position alone.
        a.stop();
        EXPECT_TRUE(c.isPlaying());
        c.stop();
    }
    // Releases the clips with both devices already closed, so their cleanup has to manage without
    // one.
    effect.reset();
    stream.reset();
}
