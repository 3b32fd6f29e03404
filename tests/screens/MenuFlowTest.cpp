/*
 * Walks through the menus as a player would, mostly by taps, and checks where each path ends. One
 * test starts from an empty store and has to answer both bubbles before Play responds; the other
 * runs short lists of named steps and compares the screen, the back history and the back button.
 * The answers saved in the privacypolicy store link the two, since they decide whether the welcome
 * screen opens with a bubble.
 */
#include "managers/ManagerButtonow.h"
#include "screens/OknoNotch.h"
#include "screens/OknoPrivacyPolicy.h"
#include "screens/SettingsScreen.h"
#include "screens/WelcomeScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"
#include "ui/PlanszowyButton.h"

#include <gtest/gtest.h>

namespace {

using testsupport::MenuApp;

class MenuFlow : public testsupport::TempStoreDir {};

// From a clean store, taps alone: the privacy bubble, the notch bubble, Play,
// the card of set 0, board 1, then back out to the welcome screen (off the
// board as the in-game left panel leads, then by the back button).
TEST_F(MenuFlow, TapsLeadFromAFirstRunIntoBoardOneAndBack) {
    MenuApp m(800, 480);
    m.start();  // the built catalogue
    // The later taps need a set with at least one board, so an empty catalogue stops the test
    // here.
    ASSERT_GT(ManagerPlansz::ileSetow(), 0u);
    auto* welcome = m.screen<WelcomeScreen>();
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(welcome->oknoPrivacy, nullptr);
    // Play stays disabled until both bubbles are answered; it is checked again after the second
    // one.
    EXPECT_FALSE(welcome->playBtn->enabled());

    m.seconds(1.5);  // the bubble has swung in
    m.tap(welcome->oknoPrivacy->akceptujBtn);
    // The notch bubble exists as soon as the first is accepted, while the privacy pointer is
    // expected to be null only once time has passed for it to swing out.
    ASSERT_NE(welcome->oknoNotch, nullptr);
    m.seconds(1.5);
    EXPECT_EQ(welcome->oknoPrivacy, nullptr) << "the privacy bubble has swung out and gone";
    m.tap(welcome->oknoNotch->takBtn);
    EXPECT_TRUE(Gizmaro::notch);
    EXPECT_TRUE(welcome->playBtn->enabled());
    m.seconds(1.2);
    // Both answers must reach the store: the welcome screen is built again at the end of this test
    // and must then show no privacy bubble.
    EXPECT_EQ(platform::Store::open("privacypolicy").data(),
              (nlohmann::json{{"privacypolicyYES", true}, {"notchYES", true}}));

    m.tap(welcome->playBtn);
    auto* sets = m.screen<WyborSetuScreen>();
    ASSERT_NE(sets, nullptr);
    m.tap(sets->karty.at(0));
    auto* boards = m.screen<WyborPlanszyScreen>();
    ASSERT_NE(boards, nullptr);
    ASSERT_FALSE(boards->planszoweButtony.empty());
    m.tap(boards->planszoweButtony.at(0));
    EXPECT_EQ(m.boardShown(), std::make_pair(0u, 1u));
    EXPECT_EQ(m.playScreensBuilt, 1);
    EXPECT_FALSE(m.game->backButton()->visible());

    m.leaveBoard();
    ASSERT_NE(m.screen<WyborPlanszyScreen>(), nullptr);
    m.back();
    ASSERT_NE(m.screen<WyborSetuScreen>(), nullptr);
    m.back();
    ASSERT_NE(m.screen<WelcomeScreen>(), nullptr);
    EXPECT_FALSE(m.game->backButton()->visible());
    EXPECT_EQ(m.screen<WelcomeScreen>()->oknoPrivacy, nullptr) << "no bubble on a later build";
}

// The back history across the menu screens, every step a tap (the in-game
// left panel's settings button stands in as a direct switch).
TEST_F(MenuFlow, BackHistoryAcrossTheMenus) {
    // The ids met here are 0 for the welcome screen, 5 for the set choice, 2 for the board choice
    // and 4 for the settings. The play screen is not recorded, so settings opened from a board
    // gives 0, 5, 2, 4 and back leads to the board choice. Leaving a board does not add a second 2
    // either, so one back from there reaches 5.
    const struct {
        std::vector<std::string> steps;
        int screen;
        std::vector<int> history;
        bool backShown;
    } cases[] = {
        {{"settings", "back"}, 0, {0}, false},
        {{"obstacles", "back"}, 0, {0}, false},
        {{"play", "set0", "back"}, 5, {0, 5}, true},
        {{"play", "set0", "back", "back", "play", "set0", "settings"}, 4, {0, 5, 2, 4}, true},
        {{"play", "set0", "board1", "boards", "back"}, 5, {0, 5}, true},
        {{"play", "set0", "board1", "settings", "back"}, 2, {0, 5, 2}, true},
        {{"play", "set0", "board1", "settings", "back", "back", "back"}, 0, {0}, false},
    };
    for (const auto& c : cases) {
        std::string path;
        for (const auto& s : c.steps) path += s + " ";
        SCOPED_TRACE(path);
        TearDown();
        SetUp();
        // Written before the app starts, so that no privacy bubble blocks the first tap on Play,
        // settings or obstacles.
        writeFile("privacypolicy.json", R"({"privacypolicyYES": true})");
        MenuApp m(800, 480);
        m.start(testsupport::catalogueXml({20}, 5));
        for (const std::string& step : c.steps) {
            // The two settings branches depend on their order: the welcome screen's own button is
            // used if that screen is showing, and the direct switch otherwise. An unknown step
            // name fails the test instead of being skipped.
            if (step == "back") m.back();
            else if (step == "play") m.tap(m.screen<WelcomeScreen>()->playBtn);
            else if (step == "obstacles") m.tap(m.screen<WelcomeScreen>()->obstaclesBtn);
            else if (step == "set0") m.tap(m.screen<WyborSetuScreen>()->karty.at(0));
            else if (step == "board1") m.tap(m.screen<WyborPlanszyScreen>()->planszoweButtony.at(0));
            else if (step == "boards") m.leaveBoard();
            else if (step == "settings" && m.screen<WelcomeScreen>()) m.tap(m.screen<WelcomeScreen>()->btnSettings);
            else if (step == "settings") m.game->zmienEkran(Game::SETTINGS_SCREEN);
            else FAIL() << step;
        }
        EXPECT_EQ(m.game->idEkranu(), c.screen);
        EXPECT_EQ(m.game->historiaEkranow(), c.history);
        // The button is expected to be hidden exactly in the rows that end on the welcome screen,
        // where the history holds a single entry.
        EXPECT_EQ(m.game->backButton()->visible(), c.backShown);
    }
}

}  // namespace
