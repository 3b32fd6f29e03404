/*
 * Runs the first-start dialogue of the welcome screen: a privacy bubble, then a notch question,
 * then a write to the store "privacypolicy" one second after the answer. The tests seed that
 * store, start the game, tap through the bubbles and compare the buttons, the margins and the
 * stored JSON at chosen moments. Timing matters throughout, because the bubbles swing in and out
 * and the notch mode changes at once while the file follows later.
 */
#include "screens/OknoNotch.h"
#include "screens/OknoPrivacyPolicy.h"
#include "screens/SettingsScreen.h"
#include "screens/WelcomeScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::MenuApp;
using nlohmann::json;

class Welcome : public testsupport::TempStoreDir {
protected:
    // Runs the game on a store "privacypolicy" holding `stored` (absent: none).
    MenuApp& run(std::optional<json> stored, int W = 800, int H = 480, double dpi = 0) {
        // The file has to exist before the game starts. start() is left to the caller, who can
        // still change static state first.
        if (stored) writeFile("privacypolicy.json", stored->dump());
        app.emplace(W, H, dpi);
        return *app;
    }
    // Looked up on each call, as leaving and returning builds a new screen; null while another
    // screen is shown.
    WelcomeScreen* welcome() const { return app->screen<WelcomeScreen>(); }
    json store() const { return platform::Store::open("privacypolicy").data(); }
    // Through both bubbles with taps, answering the notch question.
    void answer(bool notch) {
        // Each wait lets a bubble swing in before it is tapped. The notch bubble exists only once
        // the privacy one is accepted, so the order is fixed. Returns without waiting for the
        // delayed write.
        app->seconds(1.5);
        app->tap(welcome()->oknoPrivacy->akceptujBtn);
        app->seconds(1.5);
        app->tap(notch ? welcome()->oknoNotch->takBtn : welcome()->oknoNotch->nieBtn);
    }
    // The looping tests reset this before the next TearDown(), so the game is gone before its
    // fixture is renewed.
    std::optional<MenuApp> app;
};

TEST_F(Welcome, FirstRunAgainstLaterRuns) {
    struct Case {
        const char* what;
        std::optional<json> stored;
        bool notchAtStart;
        bool bubble;
        std::uint32_t margin;
    };
    // The bubble depends on privacypolicyYES alone, where false counts like a missing key, and the
    // margin on notchYES alone. Where an answer is stored, notchAtStart is its opposite, so a
    // build that ignored the store would show the wrong margin.
    const Case cases[] = {
        {"clean store", std::nullopt, false, true, 0},
        {"accepted, no notch answer", json{{"privacypolicyYES", true}}, false, false, 0},
        {"accepted with notch", json{{"privacypolicyYES", true}, {"notchYES", true}}, false, false, 8},
        {"accepted without notch", json{{"privacypolicyYES", true}, {"notchYES", false}}, true, false, 0},
        {"only the settings tick was used", json{{"notchYES", false}}, true, true, 0},
        {"not accepted", json{{"privacypolicyYES", false}, {"notchYES", true}}, false, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MenuApp& m = run(c.stored);
        // Set before start(), so that the first build finds a mode it may have to correct.
        Gizmaro::ustawNotch(c.notchAtStart);
        m.start();
        WelcomeScreen* w = welcome();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->oknoPrivacy != nullptr, c.bubble);
        EXPECT_EQ(w->playBtn->enabled(), !c.bubble);
        EXPECT_EQ(w->obstaclesBtn->enabled(), !c.bubble);
        EXPECT_FALSE(w->bossesBtn->enabled());
        EXPECT_EQ(Gizmaro::marginesNotchX, c.margin);
        // The corner controls follow the stored choice in this very build.
        EXPECT_FLOAT_EQ(w->btnSettings->x(), 800 - w->btnSettings->width() - c.margin);
        // With margin 8 this gives 12, gwiazdka 13 and the back button 12; with margin 0 they are
        // 4, 5 and 4.
        EXPECT_FLOAT_EQ(w->btnSettings->y(), c.margin + 4.0f);
        EXPECT_FLOAT_EQ(w->gwiazdka->x(), 5.0f + c.margin);
        EXPECT_FLOAT_EQ(m.game->backButton()->x(), c.margin + 4.0f);
        EXPECT_EQ(store(), c.stored.value_or(json::object())) << "a build writes nothing";

        // Taps come after the store check, so that check covers the build alone. A disabled button
        // must leave the screen as it is.
        m.tap(w->bossesBtn);
        EXPECT_EQ(m.game->idEkranu(), Game::WELCOME_SCREEN);
        m.tap(w->playBtn);
        EXPECT_EQ(m.game->idEkranu(), c.bubble ? Game::WELCOME_SCREEN : Game::WYBORSETU_SCREEN);
        app.reset();
    }
}

// The answer is written 1 s later whatever happens to the screen, with the
// notch mode in force then (here changed meanwhile by the settings tick).
TEST_F(Welcome, DelayedFirstRunWriteOutlivesTheScreenAndStoresTheModeInForce) {
    MenuApp& m = run(std::nullopt);
    m.start();
    answer(true);
    EXPECT_EQ(Gizmaro::marginesNotchBok, 38u);
    // The mode is already switched, but nothing is stored until the second has passed.
    EXPECT_EQ(store(), json::object());
    m.tap(welcome()->btnSettings);
    auto* settings = m.screen<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    m.tap(settings->notchTick);
    EXPECT_FALSE(Gizmaro::notch);
    EXPECT_EQ(store(), (json{{"notchYES", false}}));
    m.seconds(1.0);
    // The player answered yes, yet false is stored: the delayed write takes the mode at the time
    // of writing. It also keeps the tick's key and adds its own.
    EXPECT_EQ(store(), (json{{"privacypolicyYES", true}, {"notchYES", false}}));

    restart();  // the next start reads the file
    EXPECT_EQ(platform::Store::open("privacypolicy").data(), (json{{"privacypolicyYES", true}, {"notchYES", false}}));
}

TEST_F(Welcome, PlayOpensTheSetChoiceBeforeTheAnswerIsStored) {
    MenuApp& m = run(std::nullopt);
    m.start();
    answer(false);
    m.tap(welcome()->playBtn);
    EXPECT_NE(m.screen<WyborSetuScreen>(), nullptr);
    EXPECT_EQ(store(), json::object());
    m.seconds(1.0);
    // A no is stored as an explicit false, not left out.
    EXPECT_EQ(store(), (json{{"privacypolicyYES", true}, {"notchYES", false}}));
}

// Leaving before the answer: the next build asks again from the beginning.
TEST_F(Welcome, LeavingBeforeTheAnswerAsksAgain) {
    MenuApp& m = run(std::nullopt);
    m.start();
    m.seconds(1.5);
    m.tap(welcome()->oknoPrivacy->akceptujBtn);
    m.tap(welcome()->btnSettings);  // settings react while a bubble is shown
    ASSERT_NE(m.screen<SettingsScreen>(), nullptr);
    // Far longer than the write delay, which shows that accepting the privacy bubble alone
    // schedules no write.
    m.seconds(3);
    m.back();
    ASSERT_NE(welcome(), nullptr);
    ASSERT_NE(welcome()->oknoPrivacy, nullptr);
    EXPECT_EQ(welcome()->oknoNotch, nullptr);
    EXPECT_FALSE(welcome()->oknoPrivacy->zaakceptowany());
    EXPECT_EQ(store(), json::object());
}

TEST_F(Welcome, EachBubbleIsAnsweredOnce) {
    MenuApp& m = run(std::nullopt);
    m.start();
    m.seconds(1.0);
    OknoPrivacyPolicy* privacy = welcome()->oknoPrivacy;
    EXPECT_EQ(privacy->nacisnijAnim, nullptr);
    // 3.5 s in all, on the far side of the hint's 3 s; the check at 1 s was on the near side.
    m.seconds(2.5);
    ASSERT_NE(privacy->nacisnijAnim, nullptr) << "the press hint comes after 3 s";
    // The hint accepts as soon as a touch begins on it.
    m.app->stage().touch(0, platform::TouchPhase::Began, MenuApp::centre(privacy->nacisnijAnim));
    // Read between Began and Ended, so the notch bubble must come from the touch's start. The
    // release and the tap on the button that follow must not add another.
    OknoNotch* notch = welcome()->oknoNotch;
    ASSERT_NE(notch, nullptr);
    m.app->stage().touch(0, platform::TouchPhase::Ended, MenuApp::centre(privacy->nacisnijAnim));
    m.tap(privacy->akceptujBtn);
    int notchBubbles = 0;
    // Counts the children because oknoNotch can point to one bubble only and would hide a second.
    for (int i = 0; i < welcome()->numChildren(); ++i) notchBubbles += dynamic_cast<OknoNotch*>(welcome()->childAt(i)) != nullptr;
    EXPECT_EQ(notchBubbles, 1);

    m.seconds(1.5);
    m.tap(notch->takBtn);
    m.tap(notch->nieBtn);  // swinging out: too late
    EXPECT_TRUE(Gizmaro::notch);
    // Long enough for both the swing out, which clears oknoNotch, and the delayed write.
    m.seconds(1.5);
    EXPECT_EQ(welcome()->oknoNotch, nullptr);
    EXPECT_EQ(store(), (json{{"privacypolicyYES", true}, {"notchYES", true}}));
}

TEST_F(Welcome, AcceptingEarlyNeverShowsTheHintAndTheLinkKeepsTheBubbleWaiting) {
    MenuApp& m = run(std::nullopt);
    m.start();
    m.seconds(1.5);
    OknoPrivacyPolicy* privacy = welcome()->oknoPrivacy;
    m.tap(privacy->visit_privacy_btn);
    m.tap(privacy->visit_privacy_btn);
    EXPECT_EQ(m.links, (std::vector<std::string>{build_settings::privacyUrl, build_settings::privacyUrl}));
    // Opening the link, even twice, is no acceptance.
    EXPECT_FALSE(privacy->zaakceptowany());
    m.tap(privacy->akceptujBtn);
    m.seconds(1.0);  // past 3 s, still swinging out
    EXPECT_EQ(privacy->nacisnijAnim, nullptr);
}

TEST_F(Welcome, BubbleWidthBySizeOfScreen) {
    // A marker no real width can equal; the art's width is read from the bubble at run time.
    constexpr double kArt = -1;  // the width of the bubble's own art
    struct Case {
        int W, H;
        double dpi;
        double privacy, notch;
    };
    // The limit is half the window less 50: 960 / 2 - 50 = 430 and 800 / 2 - 50 = 350. With the
    // left edge at half the window plus 50, a bubble at the limit ends exactly at the right edge:
    // 530 + 430 = 960. In the last row the notch art fits, so it is not scaled to the limit.
    const Case cases[] = {
        {2000, 1000, 100, kArt, kArt},  // 22 inches with room for the art
        {2000, 1000, 400, 430, 430},    // 6 inches: W / 2 - 50 of a 960-unit window
        {800, 480, 0, 350, kArt},       // the privacy art would run past the right edge
    };
    // Width times scale, not bounds(), so that a turn of the bubble does not count.
    auto upright = [](OknoDymek* o) { return o->dymek->width() * o->scaleX(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " at " + std::to_string(c.dpi));
        TearDown();
        SetUp();
        MenuApp& m = run(std::nullopt, c.W, c.H, c.dpi);
        m.start();
        m.seconds(1.5);
        OknoPrivacyPolicy* privacy = welcome()->oknoPrivacy;
        EXPECT_NEAR(upright(privacy), c.privacy == kArt ? privacy->dymekTlo->width() : c.privacy, 0.01);
        EXPECT_FLOAT_EQ(privacy->x(), static_cast<float>(Gizmaro::szerOkna / 2 + 50));
        m.tap(privacy->akceptujBtn);
        m.seconds(1.5);
        OknoNotch* notch = welcome()->oknoNotch;
        ASSERT_NE(notch, nullptr);
        EXPECT_NEAR(upright(notch), c.notch == kArt ? notch->dymekTlo->width() : c.notch, 0.01);
        app.reset();
    }
}

TEST(WelcomeBadge, ScaleByStarTotal) {
    // The totals sit on both sides of each step: 9 and 10, then 99 and 100. Between the steps the
    // scale grows with the total, from 0.683 to 0.7987; from 100 on it stays 1.
    const std::pair<double, double> cases[] = {{0, 0.55}, {9, 0.55}, {10, 0.683}, {99, 0.7987}, {100, 1}, {250, 1}};
    for (auto [total, scale] : cases) EXPECT_NEAR(WelcomeScreen::skalaGwiazdki(total), scale, 1e-9) << total;
}

}  // namespace
