/*
 * Tests the two screens built from cards, the set choice and the obstacle gallery. The static
 * obliczUklad functions are checked alone against tables of widths; the screens are then run in a
 * MenuApp, where arrows page through the cards and the catalogue decides which ones are open.
 * Cards lie on pages one window width apart, which is why positions beyond the first page exceed
 * that width.
 */
#include "platform/display/TextField.h"
#include "screens/ObstaclesScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::MenuApp;

class CardScreens : public testsupport::TempStoreDir {};

// At W = 800 the side margins of 60 leave 680. Three cards with gaps of 8 get (680 - 16) / 3, cut
// down to 221; at 960 the same sum gives more than 225, where the width is capped. Two cards leave
// 680 - 458 = 222 spare, of which a fifth widens the gap to 52.4 and two fifths go to each margin,
// giving 148.8.
TEST(SetChoiceLayout, CardsByWindowWidthAndSetCount) {
    const struct {
        double W;
        int n, k;
        double w, m, g;
        std::vector<double> xs;
    } cases[] = {
        {800, 1, 3, 225, 287.5, 8, {287.5}},
        {800, 2, 3, 225, 148.8, 52.4, {148.8, 426.2}},
        {800, 3, 3, 221, 60, 8, {60, 289, 518}},
        {800, 4, 3, 221, 60, 8, {60, 289, 518, 860}},
        {960, 2, 3, 225, 212.8, 84.4, {212.8, 522.2}},
        {960, 5, 3, 225, 60, 8, {60, 293, 526, 1020, 1253}},
    };
    for (const auto& c : cases) {
        const WyborSetuScreen::Uklad u = WyborSetuScreen::obliczUklad(c.W, c.n);
        SCOPED_TRACE(std::to_string(c.W) + " with " + std::to_string(c.n));
        EXPECT_EQ(u.k, c.k);
        EXPECT_NEAR(u.w, c.w, 1e-9);
        EXPECT_NEAR(u.m, c.m, 1e-9);
        EXPECT_NEAR(u.g, c.g, 1e-9);
        // Card 3 opens the second page, so its x is a full window width plus the margin: 800 + 60
        // = 860.
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(u.x(static_cast<int>(i), c.W), c.xs[i], 1e-9) << i;
    }
}

TEST(ObstacleGalleryLayout, CardsByInnerWidth) {
    const struct {
        double D;
        int k;
        double w, gap;
    } cases[] = {
        {560, 2, 225, 110.0 / 3}, {600, 2, 225, 50},  {640, 3, 206, 5.5}, {700, 3, 225, 6.25},
        {800, 3, 225, 31.25},     {860, 4, 208, 5.6}, {945, 4, 225, 9},
    };
    // The gaps also lie outside the first and last card, one more than there are cards. Three
    // cards of 225 need 675 and do not fit in 640, so they shrink to 206 and the remaining 22 is
    // shared by four gaps of 5.5.
    for (const auto& c : cases) {
        const ObstaclesScreen::Uklad u = ObstaclesScreen::obliczUklad(c.D);
        EXPECT_EQ(u.k, c.k) << c.D;
        EXPECT_NEAR(u.w, c.w, 1e-9) << c.D;
        EXPECT_NEAR(u.gap, c.gap, 1e-9) << c.D;
    }
}

// Four sets at W = 800, the third closed: paging, counts, and a closed card
// that takes no press.
TEST_F(CardScreens, SetChoicePagesAndOpensOnlyOpenSets) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({12, 8, 5, 3}, 4, {true, true, false, true}));
    // One result in set 0 is what makes its card read 1/12 while set 1 stays at 0/8.
    ManagerPlansz::ustawWynik(0, 1, 500, 2);
    // A page number too large for the set picked at the end, so that the last check can see it
    // reduced.
    Game::nrStrony = 3;
    m.show(Game::WYBORSETU_SCREEN);
    auto* s = m.screen<WyborSetuScreen>();
    ASSERT_EQ(s->karty.size(), 4u);
    EXPECT_EQ(s->mementosLength(), 1);
    EXPECT_EQ(s->aktywneButtony, (Memento_WyborPlanszy::Lista{s->karty[0], s->karty[1], s->karty[3]}));
    // An empty overlay means the card shows no count. Otherwise the cast relies on the count being
    // the overlay's first child, so another child placed before it would break this helper.
    auto count = [](PrzyciskZNakladka* card) -> std::string {
        if (card->nakladka().numChildren() == 0) return "none";
        return static_cast<platform::TextField*>(card->nakladka().childAt(0))->text();
    };
    EXPECT_EQ(count(s->karty[0]), "1/12");
    EXPECT_EQ(count(s->karty[1]), "0/8");
    EXPECT_EQ(count(s->karty[2]), "none");
    EXPECT_FALSE(s->karty[2]->enabled());
    // The card art is 225 wide and is scaled down to the 221 that the layout gives for three or
    // more sets.
    EXPECT_FLOAT_EQ(s->karty[0]->scaleX(), 221.0f / 225);
    EXPECT_FLOAT_EQ(s->karty[3]->x(), 860);

    EXPECT_FALSE(s->lewaStrzalka->visible());
    EXPECT_TRUE(s->prawaStrzalka->visible());
    m.tap(s->karty[2]);
    EXPECT_EQ(m.screen<WyborSetuScreen>(), s) << "a closed set does not open";
    m.tap(s->prawaStrzalka);
    // Paging slides the container by one window width, which brings card 3 from 860 to 60 and so
    // within reach of the tap below.
    EXPECT_FLOAT_EQ(s->kontenerButtonow->x(), -800);
    EXPECT_TRUE(s->lewaStrzalka->visible());
    EXPECT_FALSE(s->prawaStrzalka->visible());
    m.tap(s->karty[3]);
    EXPECT_EQ(Game::_set, 3u);
    EXPECT_NE(m.screen<WyborPlanszyScreen>(), nullptr);
    EXPECT_EQ(Game::nrStrony, 1) << "kept, then brought within the chosen set's single page";
}

TEST_F(CardScreens, SetChoiceWithOneSetShowsNoArrows) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({5}, 1));
    m.show(Game::WYBORSETU_SCREEN);
    auto* s = m.screen<WyborSetuScreen>();
    // A lone card is centred: (800 - 225) / 2 = 287.5.
    EXPECT_FLOAT_EQ(s->karty.at(0)->x(), 287.5f);
    EXPECT_FALSE(s->lewaStrzalka->visible());
    EXPECT_FALSE(s->prawaStrzalka->visible());
}

TEST_F(CardScreens, ObstacleCardsUnlockWithTheirBoards) {
    // The first card unlocks with board 4, so three open boards leave all ten locked. In the short
    // catalogue each of the 20 boards is open, yet five cards stay locked because what they need
    // is not among those boards.
    const struct {
        const char* what;
        int boards, open;
        std::vector<bool> locked;
    } cases[] = {
        {"three boards open", 60, 3, {true, true, true, true, true, true, true, true, true, true}},
        {"board 4 open", 60, 4, {false, true, true, true, true, true, true, true, true, true}},
        {"all open", 60, 60, {false, false, false, false, false, false, false, false, false, false}},
        {"a short catalogue", 20, 20, {false, false, false, false, false, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MenuApp m(800, 480);
        m.start(testsupport::catalogueXml({c.boards}, c.open));
        m.show(Game::OBSTACLES_SCREEN);
        auto* s = m.screen<ObstaclesScreen>();
        ASSERT_EQ(s->obstacles.size(), 10u);
        // A null padlock image is the sign of an unlocked card.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(s->obstacles[i]->klodkaImg != nullptr, c.locked[i]) << ObstaclesScreen::karty[i].nazwa;
    }
}

// At 800 x 480 the inner width is 800 - 74 - 74 = 652: three cards a page,
// and the last page holds only the bomb.
TEST_F(CardScreens, ObstacleGalleryPages) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({60}, 60));
    m.show(Game::OBSTACLES_SCREEN);
    auto* s = m.screen<ObstaclesScreen>();
    EXPECT_EQ(s->mementosLength(), 1);
    EXPECT_TRUE(s->buttony->empty());
    const ObstaclesScreen::Uklad u = ObstaclesScreen::obliczUklad(652);
    ASSERT_EQ(u.k, 3);
    EXPECT_NEAR(s->obstacles[0]->x(), 74 + u.gap, 1e-3);
    // Card 9 is the first on the fourth page: three window widths to the right, then the same
    // offset as card 0.
    EXPECT_NEAR(s->obstacles[9]->x(), 3 * 800 + 74 + u.gap, 1e-3);
    int pages = 1;
    while (s->prawaStrzalka->visible() && pages < 10) {
        m.tap(s->prawaStrzalka);
        ++pages;
    }
    EXPECT_EQ(pages, 4);
    EXPECT_TRUE(s->lewaStrzalka->visible());
    m.back();
    // Three presses of the next arrow came before this, so paging must not add steps to the back
    // history.
    EXPECT_EQ(m.game->idEkranu(), Game::WELCOME_SCREEN) << "back leaves the gallery at once";
}

}  // namespace
