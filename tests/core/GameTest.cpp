/*
 * Drives a whole Game headlessly and checks what it shows, plays, saves and sends. The fixture
 * replaces the music with a recording fake, installs a manual clock and resets the shared
 * singletons around each test, because they outlive any one Game. Navigation tests register fake
 * screens and end loading by hand, then compare the back history with the screen shown. Start-up
 * tests load real fixture assets frame by frame and then move the clock to reach the deferred
 * services. Discarded screens wait in DisposalQueue, so a test has to flush it before counting the
 * living ones.
 */
#include "core/Game.h"
#include "core/Assets.h"
#include "core/ZapisOdczyt.h"
#include "Gizmaro.h"
#include "managers/ManagerFBEvents.h"
#include "managers/ManagerFlurry.h"
#include "managers/ManagerNewsow.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerReklam.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/display/DisposalQueue.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"
#include "support/FixtureAssets.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClockInstalled.h"
#include "support/NewsFeed.h"
#include "screens/WelcomeScreen.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"
#include "ui/BackButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

struct FakeMusic : IDzwiek {
    struct Kanal : IKanal {
        void stop() override { stopped = true; }
        void setVolume(double v) override { vol = v; }
        double volume() const override { return vol; }
        double positionMs() const override { return 0; }
        double vol = 0;
        bool stopped = false;
    };
    // The channel is shared with the caller, so later setVolume calls on it show up in
    // channel->vol. A new play replaces the stored channel, and the completion callback is
    // ignored, so a sound never reports its own end.
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()>) override {
        auto k = std::make_shared<Kanal>();
        k->vol = volume;
        lastRepetitions = repetitions;
        channel = k;
        return k;
    }
    std::shared_ptr<Kanal> channel;
    int lastRepetitions = 0;
};

class GameFixture : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        // The expected positions and widths in these tests depend on this 960 by 540 screen.
        Gizmaro::obliczMetryki(960, 540, 160);
        // The flag is static and would carry over from an earlier test; left true, the loading
        // loops that wait for it would end before their first frame.
        Game::graUruchomiona = false;
        ManagerZyc::instance().zapomnij();
        SoundManager::instance().zapomnij();
        platform::Juggler::main().purge();
        // Registered after zapomnij, so that the music key leads to this test's own fake.
        SoundManager::instance().addSound(Game::kMuzyka, GameSound(music, GameSound::BACKGROUND_SOUND));
    }
    void TearDown() override {
        // The order matters: dropping the game can leave display objects in the disposal queue,
        // the flush deletes them, and after that the assets they may use are released.
        game.reset();
        platform::DisposalQueue::instance().flush();
        Assets::zwolnij();
        SoundManager::instance().zapomnij();
        platform::Juggler::main().purge();
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        TempStoreDir::TearDown();
    }
    // With ladujAssety off nothing is read from disk, and a test reports progress itself through
    // postepLadowania. GameStartUp tests turn it back on and name a folder.
    Game::Ustawienia settings() {
        Game::Ustawienia u;
        u.trybWorkera = platform::Worker::Mode::Inline;
        u.ladujAssety = false;
        return u;
    }
    // One turn of the main loop: the game's own work, then the deletion of whatever that work
    // discarded.
    void frame() {
        game->klatka();
        platform::DisposalQueue::instance().flush();
    }

    // Built with the fixture, so the manual clock is already in place when SetUp and the Game
    // constructor run.
    testsupport::ManualClockInstalled clock;
    std::shared_ptr<FakeMusic> music = std::make_shared<FakeMusic>();
    std::unique_ptr<Game> game;
};

// Screens that say which id built them and count their lives.
struct FakeScreen : IScreen {
    // The count goes up here and down in the destructor, so alive[id] is the number of objects not
    // yet deleted, whether or not they have left the stage.
    FakeScreen(int id_, int mementos_, std::map<int, int>& alive_) : id(id_), mementos(mementos_), alive(alive_) {
        ++alive[id];
    }
    ~FakeScreen() override { --alive[id]; }
    double mementosLength() const override { return mementos; }
    // Stands for one step back inside the screen: a count of 2 becomes 1.
    void odczytajZMemento() override { --mementos; }
    int id, mementos;
    // The map belongs to GameNavigation, whose members die before the game held in the base class.
    // TearDown must therefore reset the game and flush the queue first, or a screen's destructor
    // would write to a dead map.
    std::map<int, int>& alive;
};

class GameNavigation : public GameFixture {
protected:
    void startWithFakeScreens(const std::map<int, int>& mementos) {
        game = std::make_unique<Game>(settings());
        // Ids 3 and 7 get no factory on purpose; the refused cases in the table rely on that.
        for (int id : {0, 1, 2, 4, 5, 6})
            game->ustawFabrykeEkranu(id, [this, id, m = mementos.count(id) ? mementos.at(id) : 0](Game&) {
                ++built[id];
                return std::make_unique<FakeScreen>(id, m, alive);
            });
        testing::internal::CaptureStderr();  // no catalogue asset here
        // Reporting full progress starts the game, which builds screen 0. The capture is closed
        // straight afterwards because gtest allows one at a time and the tests open their own.
        game->postepLadowania(1.0);
        testing::internal::GetCapturedStderr();
    }
    // The cast holds because each factory registered above returns a FakeScreen.
    int current() const { return static_cast<FakeScreen*>(game->aktualnyEkran())->id; }
    std::map<int, int> built, alive;
};

constexpr int B = -1;  // the back button

TEST_F(GameNavigation, ScreensAndTheBackHistory) {
    // history and idEkranu describe where the back button leads from, while screen is what is
    // really displayed. They differ on screen 1: after 5, 2, 1 the history is still 0, 5, 2 and
    // idEkranu is 2, but screen 1 is up.
    struct Case {
        std::vector<int> steps;
        std::vector<int> history;
        int idEkranu;
        bool backShown;
        int screen;
    };
    // Some paths worth following: 5, 2, 1, 2 returns to the 2 already in the history without
    // adding another; 5, 2, 1, 4 and back lands on 2, skipping 1; 5, 0 cuts the history down to 0
    // alone.
    const Case cases[] = {
        {{}, {0}, 0, false, 0},
        {{5}, {0, 5}, 5, true, 5},
        {{5, 2}, {0, 5, 2}, 2, true, 2},
        {{5, 2, 1}, {0, 5, 2}, 2, false, 1},
        {{5, 2, 1, 2}, {0, 5, 2}, 2, true, 2},
        {{5, 2, 1, 2, B}, {0, 5}, 5, true, 5},
        {{5, 2, 1, 2, B, B}, {0}, 0, false, 0},
        {{5, 2, 1, 4}, {0, 5, 2, 4}, 4, true, 4},
        {{5, 2, 1, 4, B}, {0, 5, 2}, 2, true, 2},
        {{4, B}, {0}, 0, false, 0},
        {{5, 5}, {0, 5}, 5, true, 5},
        {{5, 0}, {0}, 0, false, 0},
        {{5, 3}, {0, 5}, 5, true, 5},
        {{5, 7}, {0, 5}, 5, true, 5},
        {{6, B}, {0, 6}, 6, true, 6},  // the gallery holds 2 mementos: it goes back inside itself
        {{6, B, B}, {0}, 0, false, 0},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (int s : c.steps) trace += (s == B ? std::string("back") : std::to_string(s)) + " ";
        SCOPED_TRACE(trace);
        built.clear();
        startWithFakeScreens({{6, 2}});
        testing::internal::CaptureStderr();
        for (int s : c.steps) {
            if (s == B) game->cofnij();
            else game->zmienEkran(s);
            platform::DisposalQueue::instance().flush();
            // Checked after every step, so an entry that is added and later removed would be
            // caught too.
            for (int id : game->historiaEkranow()) ASSERT_NE(id, Game::PLAY_SCREEN);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game->historiaEkranow(), c.history);
        EXPECT_EQ(game->idEkranu(), c.idEkranu);
        EXPECT_EQ(game->backButton()->visible(), c.backShown);
        EXPECT_EQ(current(), c.screen);
        int living = 0;
        for (auto& [id, n] : alive) living += n;
        EXPECT_EQ(living, 1) << "exactly one screen at a time";
        // An id without a factory must leave a message on stderr and change nothing else: 5, 3
        // ends exactly like 5. The comparison works both ways, so a message in an accepted path
        // fails as well.
        const bool refused = std::find(c.steps.begin(), c.steps.end(), 3) != c.steps.end() ||
                             std::find(c.steps.begin(), c.steps.end(), 7) != c.steps.end();
        EXPECT_EQ(said.find("no screen has id") != std::string::npos, refused) << said;
        // alive is not cleared between cases, so the last screen has to be deleted here for the
        // next count to begin at zero.
        game.reset();
        platform::DisposalQueue::instance().flush();
        Game::graUruchomiona = false;
    }
}

TEST_F(GameNavigation, TheSameIdBuildsAFreshScreen) {
    startWithFakeScreens({});
    game->zmienEkran(5);
    // Kept for its address alone; after the flush below the object is gone and must not be
    // dereferenced.
    IScreen* first = game->aktualnyEkran();
    game->zmienEkran(5);
    platform::DisposalQueue::instance().flush();
    // The addresses are sure to differ, because the second screen was built while the first was
    // still waiting in the queue.
    EXPECT_NE(game->aktualnyEkran(), first);
    EXPECT_EQ(built[5], 2);
    EXPECT_EQ(alive[5], 1);
}

TEST_F(GameNavigation, AScreenMaySwitchAwayInsideItsOwnHandler) {
    startWithFakeScreens({});
    game->zmienEkran(5);
    IScreen* setChoice = game->aktualnyEkran();
    // The handler runs on the very screen it replaces. Deleting that screen at once would pull the
    // object from under dispatchEvent, so it is marked destroyed and kept until the flush.
    setChoice->addEventListener("choose", [this, setChoice](platform::Event&) {
        game->zmienEkran(2);
        EXPECT_EQ(alive[5], 1) << "still alive until the end of the frame";
        EXPECT_TRUE(setChoice->destroyed());
    });
    platform::Event choose("choose");
    setChoice->dispatchEvent(choose);
    platform::DisposalQueue::instance().flush();
    EXPECT_EQ(alive[5], 0);
    EXPECT_EQ(current(), 2);
}

// An asset folder holding the fixture catalogue.
class GameStartUp : public GameFixture {
protected:
    void SetUp() override {
        // The base goes first, since the asset path is made from its temporary folder.
        GameFixture::SetUp();
        assets = dir / "assets";
        testsupport::writeFixtureAssets(assets);
    }
    std::filesystem::path assets;
};

TEST_F(GameStartUp, OrderOfStartAndTheDeferredServices) {
    // Progress saved earlier opens board 3 of set 0, closed in the catalogue.
    std::vector<WpisPostepu> saved{{0, 2, true, 0, std::nullopt}};
    platform::Store::open("planszeDane").set("planszeDane", nlohmann::json::array({ZapisOdczyt::doJson(saved[0])}));
    // The entry has to be on disk before the Game is created, as loading merges it with the
    // catalogue.
    ASSERT_TRUE(platform::Store::open("planszeDane").flush());
    testsupport::acceptPrivacy();

    std::vector<std::string> log;
    Game::Ustawienia u = settings();
    u.ladujAssety = true;
    u.katalogAssetow = assets;
    u.usunSplash = [&] { log.push_back("splash gone"); };
    game = std::make_unique<Game>(u);
    EXPECT_EQ(testsupport::logged(testsupport::socialLog()), std::vector<std::string>{"fb_mobile_activate_app"})
        << "the social events start with the game";
    // Analytics belongs to the deferred work, so nothing may be logged this early.
    EXPECT_FALSE(std::filesystem::exists(testsupport::analyticsLog()));

    int frames = 0;
    // The limit turns a load that never finishes into a failed assertion instead of a hang.
    while (!Game::graUruchomiona && frames < 100) {
        frame();
        ++frames;
        if (!Game::graUruchomiona) {
            EXPECT_EQ(game->numChildren(), 1) << "only the loading bar";
        }
    }
    ASSERT_TRUE(Game::graUruchomiona);
    EXPECT_GT(frames, 1) << "loading is spread over frames";
    EXPECT_EQ(log, (std::vector<std::string>{"splash gone"}));
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 3));
    EXPECT_TRUE(ManagerPlansz::dane(0, 1)->dodatki.has_value());
    EXPECT_NE(game->workerKomunikator(), nullptr);
    EXPECT_EQ(game->idEkranu(), Game::WELCOME_SCREEN);
    EXPECT_NE(game->aktualnyEkran(), nullptr);
    ASSERT_TRUE(music->channel);
    // The music starts silent and is faded in by the juggler: 0.25 after 2 seconds and 0.5 after
    // 4, or 0.125 a second.
    EXPECT_EQ(music->channel->vol, 0.0);
    EXPECT_EQ(music->lastRepetitions, 999999);

    platform::Juggler::main().advanceTime(2.0);
    EXPECT_NEAR(music->channel->vol, 0.25, 1e-6);
    platform::Juggler::main().advanceTime(2.0);
    EXPECT_NEAR(music->channel->vol, 0.5, 1e-6);

    // The 4 seconds given to the juggler do not count here, because the services follow the manual
    // clock. 0.999 is still too early and the next 0.001 reaches the full second.
    clock->advance(0.999);
    frame();
    EXPECT_FALSE(ManagerZyc::instance().wczytane()) << "energy waits one second";
    EXPECT_FALSE(std::filesystem::exists(dir / "lifes.json"));
    EXPECT_EQ(ManagerReklam::instance().usluga(), nullptr);
    clock->advance(0.001);
    frame();
    EXPECT_TRUE(game->uslugiUruchomione());
    EXPECT_EQ(ManagerZyc::instance().life, 60.0);
    // Adverts, then analytics with its session, then the consent prompt.
    EXPECT_EQ(testsupport::logged(testsupport::advertsLog(), "call"),
              (std::vector<std::string>{"setAppKey", "initInterstitials", "fetchRewarded", "showConsentPrompt"}));
    EXPECT_EQ(testsupport::logged(testsupport::analyticsLog(), "session"), std::vector<std::string>{"start"});
    EXPECT_EQ(testsupport::logged(testsupport::analyticsLog()),
              std::vector<std::string>{"START_GAME"});
    clock->advance(5);
    frame();
    // Calls the deferred step directly a second time; the four advert calls and the single session
    // must not grow.
    game->onTimeEnd();
    EXPECT_EQ(testsupport::logged(testsupport::advertsLog(), "call").size(), 4u) << "the deferred work runs once";
    EXPECT_EQ(testsupport::logged(testsupport::analyticsLog(), "session").size(), 1u);
}

TEST_F(GameStartUp, NothingGoesOutUntilThePrivacyPolicyIsAccepted) {
    // A news server that counts what it is asked.
    ::setenv("no_proxy", "127.0.0.1", 1);
    testsupport::LoopbackHttpServer server;
    server.route(testsupport::kNewsFeedPath, "200 OK", testsupport::newsFeed(1, 1));
    // Clears the news manager on entry and again on exit, even when an ASSERT leaves the test
    // early. Being declared after the server, it is destroyed before it.
    struct Zapomnij {
        Zapomnij() { ManagerNewsow::instance().zapomnij(); }
        ~Zapomnij() { ManagerNewsow::instance().zapomnij(); }
    } poTescie;
    ManagerNewsow::instance().adresSerwera = server.base();
    Game::Ustawienia u = settings();
    u.ladujAssety = true;
    u.katalogAssetow = assets;
    game = std::make_unique<Game>(u);
    for (int i = 0; i < 100 && !Game::graUruchomiona; ++i) frame();
    // Well past the one-second wait, so a silent service is held back by the missing consent and
    // not by the time.
    clock->advance(3);
    frame();
    ASSERT_TRUE(game->uslugiUruchomione());
    EXPECT_TRUE(ManagerZyc::instance().wczytane()) << "energy is the game's own";
    EXPECT_EQ(ManagerReklam::instance().usluga(), nullptr);
    EXPECT_FALSE(ManagerFlurry::_initialized);
    EXPECT_FALSE(ManagerFBEvents::_initialized);
    for (const auto& file : {testsupport::socialLog(), testsupport::analyticsLog(), testsupport::advertsLog()})
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // time for a request to arrive, had one gone out
    EXPECT_TRUE(server.paths().empty()) << "no news asked for";

    // The welcome screen stores the answer; the services start on the next frame, once.
    WelcomeScreen::onTimeEnd();
    frame();
    // The second frame would expose a repeated start: each list below must hold its calls once.
    frame();
    EXPECT_EQ(testsupport::logged(testsupport::socialLog()), std::vector<std::string>{"fb_mobile_activate_app"});
    EXPECT_EQ(testsupport::logged(testsupport::analyticsLog()), std::vector<std::string>{"START_GAME"});
    EXPECT_EQ(testsupport::logged(testsupport::advertsLog(), "call"),
              (std::vector<std::string>{"setAppKey", "initInterstitials", "fetchRewarded", "showConsentPrompt"}));
    // The request arrives on its own time, so this polls for up to 5 seconds (500 times 10 ms) and
    // stops at the first path seen.
    for (int i = 0; i < 500 && server.paths().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server.paths(), std::vector<std::string>{testsupport::kNewsFeedPath}) << "the feed, once accepted";
}

TEST_F(GameFixture, LoadingReportsWidenTheBarAndStartOnce) {
    int starts = 0;
    Game::Ustawienia u = settings();
    // The splash is removed when the game starts, so counting its removals counts the starts.
    u.usunSplash = [&] { ++starts; };
    game = std::make_unique<Game>(u);
    auto* bar = dynamic_cast<platform::Quad*>(game->childAt(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->y(), 440.0f) << "at the bottom of the visible stage";
    game->postepLadowania(0.3);
    // The width is the reported share of an 800-unit stage: 0.3 gives 240.
    EXPECT_FLOAT_EQ(bar->width(), 240.0f);
    EXPECT_EQ(starts, 0);
    testing::internal::CaptureStderr();
    game->postepLadowania(1.0);
    // A repeated final report must not start the game again.
    game->postepLadowania(1.0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(starts, 1);
}

}  // namespace
