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
using testsupport::StandInPlayScreen;

class MenuFlow : public testsupport::TempStoreDir {};

// From a clean store, taps alone: the privacy bubble, the notch bubble, Play,
// the card of set 0, board 1, then back out to the welcome screen.
TEST_F(MenuFlow, TapsLeadFromAFirstRunIntoBoardOneAndBack) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({20, 10}, 1));
    auto* welcome = m.screen<WelcomeScreen>();
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(welcome->oknoPrivacy, nullptr);
    EXPECT_FALSE(welcome->playBtn->enabled());

    m.seconds(1.5);  // the bubble has swung in
    m.tap(welcome->oknoPrivacy->akceptujBtn);
    ASSERT_NE(welcome->oknoNotch, nullptr);
    m.seconds(1.5);
    EXPECT_EQ(welcome->oknoPrivacy, nullptr) << "the privacy bubble has swung out and gone";
    m.tap(welcome->oknoNotch->takBtn);
    EXPECT_TRUE(Gizmaro::notch);
    EXPECT_TRUE(welcome->playBtn->enabled());
    m.seconds(1.2);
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
    auto* play = m.screen<StandInPlayScreen>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->board.loads, (std::vector<std::pair<unsigned, unsigned>>{{0, 1}}));
    EXPECT_FALSE(m.game->backButton()->visible());

    m.tap(play->toBoardChoice);
    ASSERT_NE(m.screen<WyborPlanszyScreen>(), nullptr);
    m.back();
    ASSERT_NE(m.screen<WyborSetuScreen>(), nullptr);
    m.back();
    ASSERT_NE(m.screen<WelcomeScreen>(), nullptr);
    EXPECT_FALSE(m.game->backButton()->visible());
    EXPECT_EQ(m.screen<WelcomeScreen>()->oknoPrivacy, nullptr) << "no bubble on a later build";
}

}  // namespace
