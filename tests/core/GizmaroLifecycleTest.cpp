/*
 * Runs the complete application without a display and checks how it reacts to leaving, returning,
 * closing and a second copy of itself. Events reach it either directly through send or as SDL
 * window events that the next frame picks up. Each test then looks at the effects: the recorded
 * music, the analytics log and the saved files. Most tests first run frames until the deferred
 * services have started, since before that point leaving saves nothing.
 */
#include "Gizmaro.h"
#include "core/ZapisOdczyt.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"
#include "support/FixtureAssets.h"
#include "support/RecordingMusic.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using testsupport::RecordingMusic;

class GizmaroLifecycle : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        testsupport::writeFixtureAssets(dir / "assets");
        // Without consent the analytics service would not start, and there would be no sessions to
        // count.
        testsupport::acceptPrivacy();
        Game::graUruchomiona = false;
        ManagerZyc::instance().zapomnij();
        SoundManager::instance().zapomnij();
        SoundManager::instance().addSound(Game::kMuzyka, GameSound(music, GameSound::BACKGROUND_SOUND));
        platform::AppConfig config;
        config.headless = true;
        config.width = 960;
        config.height = 540;
        app = std::make_unique<platform::Application>(config);
        ASSERT_TRUE(app->ok());
        Gizmaro::Ustawienia u;
        u.katalogAssetow = dir / "assets";
        u.trybWorkera = platform::Worker::Mode::Inline;
        // This capture stays open until TearDown, so a test in this class cannot start another
        // one.
        testing::internal::CaptureStderr();
        gizmaro = std::make_unique<Gizmaro>(*app, std::move(u));
    }
    void TearDown() override {
        // Gizmaro was given a reference to the application, so it has to go first.
        gizmaro.reset();
        app.reset();
        testing::internal::GetCapturedStderr();
        SoundManager::instance().zapomnij();
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        TempStoreDir::TearDown();
    }
    // Delivered at once, without running a frame, so the effects can be checked on the next line.
    void send(const char* type) {
        platform::Event e(type);
        app->deliver(e);
    }
    // What the system says of the window, handled in the next frame.
    void windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        app->runFrame();
    }
    void runUntilServicesStarted() {
        // game() can still be null in the first frames, hence the check before asking about its
        // services. The count of 200 keeps a failed start from looping for ever.
        for (int i = 0; i < 200 && !(gizmaro->game() && gizmaro->game()->uslugiUruchomione()); ++i) app->runFrame();
        ASSERT_TRUE(gizmaro->game()->uslugiUruchomione());
    }
    double storedStamp() {
        // Called before the store is opened, here and in the tests that read life, so that the
        // value checked is the saved one.
        restart();
        return platform::Store::open("lifes").get("lifeCzasZapisu", 0.0).get<double>();
    }
    bool musicPlaying() { return SoundManager::instance().soundIsPlaying(Game::kMuzyka); }

    std::shared_ptr<RecordingMusic> music = std::make_shared<RecordingMusic>();
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<Gizmaro> gizmaro;
    // Analytics sessions ended, as its log holds them.
    long sessionsEnded() const {
        const auto lines = testsupport::logged(testsupport::analyticsLog(), "session");
        return std::count(lines.begin(), lines.end(), "end");
    }
};

TEST_F(GizmaroLifecycle, TheStageCoversTheScreenAndTheSplashLastsUntilStart) {
    EXPECT_EQ(app->stage().viewport().width, 960);
    // At a scale of 1.2 the stage of 800 by 480 becomes 960 by 576, which is 36 pixels more than
    // the window's height of 540.
    EXPECT_EQ(app->stage().viewport().height, 576) << "overflowing the bottom edge";
    EXPECT_EQ(Gizmaro::skalaTekstur, 1.2);
    EXPECT_TRUE(gizmaro->splashWidoczny());
    app->runFrame();
    EXPECT_TRUE(gizmaro->splashWidoczny());
    runUntilServicesStarted();
    EXPECT_FALSE(gizmaro->splashWidoczny());
    EXPECT_EQ(gizmaro->game()->idBiezacegoEkranu(), Game::WELCOME_SCREEN);
}

TEST_F(GizmaroLifecycle, BeforeTheStartNeitherEnergyNorMusicIsTouched) {
    send(platform::appevents::back);
    // The back event followed by the loss of the window is what stops rendering, and this holds
    // before the game has started as well.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(app->rendering());
    EXPECT_EQ(sessionsEnded(), 0) << "analytics has not started yet";
    EXPECT_TRUE(music->plays.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "lifes.json"));
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(app->rendering());
    EXPECT_TRUE(music->plays.empty());
}

TEST_F(GizmaroLifecycle, LeavingAndComingBackSavesEnergyAndRestartsTheMusic) {
    runUntilServicesStarted();
    ASSERT_TRUE(musicPlaying());
    app->runFrame();

    send(platform::appevents::deactivate);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(app->rendering()) << "a plain deactivate keeps drawing";
    const double savedAt = storedStamp();
    EXPECT_EQ(savedAt, static_cast<double>(platform::Clock::current().wallMillis()));

    // Only activate is heard now: a second deactivate does no work.
    app->runFrame();
    send(platform::appevents::deactivate);
    EXPECT_EQ(storedStamp(), savedAt);

    // Changed while the music is off, to show that the restart takes the current volume and not
    // the one it had before.
    SoundManager::musicVOL = 0.3;
    send(platform::appevents::activate);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(music->plays.back(), (std::pair<double, int>{0.3, 99999}));
    EXPECT_GT(storedStamp(), savedAt);
    // musicVOL is static, so it is put back for the tests that follow.
    SoundManager::musicVOL = 0.5;

    // The back key, once the window has gone: the same work, and drawing
    // stops until the next activate.
    ManagerZyc::instance().dodajZycia(-1);
    // Back by itself is just remembered; the work is done when the window is minimised.
    send(platform::appevents::back);
    EXPECT_TRUE(app->rendering()) << "nothing stops before the window goes";
    EXPECT_EQ(sessionsEnded(), 0);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(app->rendering());
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(sessionsEnded(), 1);
    restart();
    // A fresh store begins with 60, and the kick takes 1, leaving 59. The tolerance allows for a
    // tiny change as time passes.
    EXPECT_NEAR(platform::Store::open("lifes").get("life").get<double>(), 59.0, 0.01) << "the kick saved on leaving";
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(app->rendering());
    EXPECT_TRUE(musicPlaying());

    // Minimised by the window manager, not by the back key: a plain deactivate.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The earlier back press was used up by the first minimise. This time rendering stays on and
    // just the drawing pauses, and no further session is ended.
    EXPECT_TRUE(app->rendering());
    EXPECT_FALSE(app->drawing());
    EXPECT_EQ(sessionsEnded(), 1);
}

TEST_F(GizmaroLifecycle, ClosingTheWindowSavesAndEndsTheLoop) {
    runUntilServicesStarted();
    ManagerZyc::instance().dodajZycia(-2);
    // Closing needs no back press or minimise: it saves, silences the music and ends the session
    // by itself. Of 60 lives, 58 remain after the loss of 2.
    send(platform::appevents::close);
    EXPECT_FALSE(app->running());
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(sessionsEnded(), 1);
    restart();
    EXPECT_NEAR(platform::Store::open("lifes").get("life").get<double>(), 58.0, 0.01);
}

// A second run on the same folder of saved games says so and exits without
// touching a store; the first run's win stays. Once the first has ended, the
// folder is free again.
TEST_F(GizmaroLifecycle, ASecondRunOnTheSameSavedGamesIsRefused) {
    runUntilServicesStarted();
    ManagerPlansz::ustawWynik(0, 0, 2500, 2);
    ManagerPlansz::odblokujKolejna(0, 0);
    // The win is written out before the second run begins, so that there is something on disk for
    // it to damage.
    ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
    const std::string progress = readFile("planszeDane.json"), energy = readFile("lifes.json");
    // Makes sure the win really is in the snapshot; otherwise comparing the files later would
    // prove nothing about it.
    ASSERT_NE(progress.find("2500"), std::string::npos);

    // Starts the real headless program on the same folder and returns its exit code, or -1 if it
    // did not exit normally, which matches neither expected result. The frame limit lets an
    // accepted run end by itself.
    auto second = [this] {
        const std::string cmd = "'" + std::string(GIZMARO_BUILD_DIR) + "/gizmaro-headless' --store-dir '" +
                                dir.string() + "' --frames 200 >/dev/null 2>'" + (dir / "second.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(second(), 1);
    EXPECT_NE(readFile("second.txt").find("already running"), std::string::npos) << readFile("second.txt");
    EXPECT_EQ(readFile("planszeDane.json"), progress);
    EXPECT_EQ(readFile("lifes.json"), energy);

    // Destroying Gizmaro is enough to free the folder, even though the application object is still
    // alive.
    gizmaro.reset();
    EXPECT_EQ(second(), 0) << readFile("second.txt");
}

}  // namespace

// In the background no looping effect (a fan's hum) plays on; effects that
// play once, and the music's own rules, are left alone.
TEST_F(GizmaroLifecycle, GoingToTheBackgroundStopsEveryLoopingEffect) {
    runUntilServicesStarted();
    auto petla = std::make_shared<RecordingMusic>();
    auto stuk = std::make_shared<RecordingMusic>();
    SoundManager& dzwieki = SoundManager::instance();
    dzwieki.addSound("petla", GameSound(petla));
    dzwieki.addSound("stuk", GameSound(stuk));
    dzwieki.playSound("petla", 0.4, 99999);
    dzwieki.playSound("stuk", 0.4);
    send(platform::appevents::deactivate);
    // Checked on the fake and in the manager, because the channel must really be stopped and the
    // manager must also know that it is.
    EXPECT_EQ(petla->playing(), 0);
    EXPECT_FALSE(dzwieki.soundIsPlaying("petla"));
    EXPECT_EQ(stuk->playing(), 1);
    EXPECT_TRUE(dzwieki.soundIsPlaying("stuk"));
}
