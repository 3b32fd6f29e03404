/*
 * Tests the board button by itself and then on the board choice screen. The first test feeds a
 * single PlanszowyButton a series of board records through updateButton and compares its face,
 * padlock, number and stars after each; the second taps a locked and an open button and follows
 * the switch to the play screen. Because buttons are pooled, the main concern is that nothing from
 * an earlier board remains visible.
 */
#include "screens/WyborPlanszyScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"
#include "core/Tekstury.h"
#include "ui/PlanszowyButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using testsupport::MenuApp;

class LevelButton : public testsupport::TempStoreDir {};

// Empty stars stand for a board without a result, which the button shows as no stars.
DanePlanszy board(bool open, std::optional<unsigned> stars, bool newForce = false, bool newElement = false) {
    DanePlanszy d;
    d.dostepna = open;
    d.scoreGwiazdki = stars;
    d.newForce = newForce;
    d.newElement = newElement;
    return d;
}

// One pooled button set up again and again: each set-up gives the whole
// state of its board, whatever the button showed before.
TEST_F(LevelButton, SetUpsInARow) {
    MenuApp m(800, 480);  // for the textures
    // The order of the rows matters, since each starts from what the last one left: a locked board
    // is followed by an open one, and fewer stars come after more. Board 1 gets the manual face
    // even with both flags set, a new force wins over a new element, and a star count of 250 shows
    // as 3.
    const struct {
        const char* what;
        DanePlanszy record;
        bool withRecord;
        unsigned number;
        const char* face;
        bool locked;
        int stars;
    } steps[] = {
        {"locked with 3 stars", board(false, 3u), true, 7, "wyborPlanszy_btn", true, 3},
        {"open with 1 star", board(true, 1u), true, 8, "wyborPlanszy_btn", false, 1},
        {"board 1 with a new force", board(true, std::nullopt, true, true), true, 1, "wyborPlanszy_manual_btn", false, 0},
        {"new force before new element", board(true, 2u, true, true), true, 4, "wyborPlanszy_newForce_btn", false, 2},
        {"new element", board(false, std::nullopt, false, true), true, 5, "wyborPlanszy_newElement_btn", true, 0},
        {"plain again", board(true, 3u), true, 12, "wyborPlanszy_btn", false, 3},
        {"corrupt star count", board(true, 250u), true, 13, "wyborPlanszy_btn", false, 3},
        {"missing from the catalogue", {}, false, 14, "wyborPlanszy_btn", true, 0},
    };
    PlanszowyButton b;
    EXPECT_EQ(b.numerTxt->text(), "1");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // A null record stands for a board the catalogue lacks; the button has to show it as
        // locked and without stars.
        b.updateButton(s.withRecord ? &s.record : nullptr, 2, s.number);
        EXPECT_EQ(b.przycisk().enabled(), !s.locked);
        EXPECT_EQ(b.klodka != nullptr, s.locked);
        if (b.klodka) {
            EXPECT_EQ(b.klodka->parent(), &b.nakladka());
            EXPECT_FLOAT_EQ(b.klodka->x(), 35);
            EXPECT_FLOAT_EQ(b.klodka->y(), 33);
        }
        // Only images are counted, so the number's text field does not matter. A padlock left over
        // from an earlier row would make this 2, or 1 on an open board.
        int padlocks = 0;
        for (int i = 0; i < b.nakladka().numChildren(); ++i)
            padlocks += dynamic_cast<platform::Image*>(b.nakladka().childAt(i)) != nullptr;
        EXPECT_EQ(padlocks, s.locked ? 1 : 0) << "an earlier padlock is gone";
        EXPECT_EQ(b.numerTxt->visible(), !s.locked);
        EXPECT_EQ(b.numerTxt->text(), std::to_string(s.number));
        EXPECT_EQ(b.upTexture(), tekstura(s.face));
        int shown = 0;
        for (const platform::Image* star : b.gwiazdki) shown += star->visible();
        EXPECT_EQ(shown, s.stars);
        // Stars are reused and merely hidden, so their number must not grow with repeated set-ups.
        EXPECT_LE(b.gwiazdki.size(), 3u);
        for (int i = 0; i < shown; ++i) EXPECT_TRUE(b.gwiazdki[i]->visible()) << "the first stars show";
    }
    // The last row shows no stars, yet all three still exist and can be measured.
    ASSERT_EQ(b.gwiazdki.size(), 3u);
    const struct { float x, y, degrees; } poses[] = {{20, -10, -15}, {53, -15, 0}, {86, -10, 15}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(b.gwiazdki[i]->x(), poses[i].x);
        EXPECT_FLOAT_EQ(b.gwiazdki[i]->y(), poses[i].y);
        // Rotation is held in radians, so it is converted before the comparison: 15 degrees is
        // about 0.2618.
        EXPECT_NEAR(b.gwiazdki[i]->rotation() * 180 / M_PI, poses[i].degrees, 1e-4);
        EXPECT_EQ(b.gwiazdki[i]->parent(), &b) << "stars hang on the button, not its overlay";
    }
}

// A press switches to the play screen and loads the pressed board there;
// a locked button takes no press.
TEST_F(LevelButton, PressOpensItsBoardOnThePlayScreen) {
    MenuApp m(800, 480);
    // Boards 1 to 14 are open in a set of 20. A page holds 15 at this size, so its last button,
    // index 14, is the first locked board.
    m.start(testsupport::catalogueXml({20, 20, 20}, 14));
    Game::_set = 2;
    m.show(Game::WYBORPLANSZY_SCREEN);
    auto* boards = m.screen<WyborPlanszyScreen>();
    m.tap(boards->planszoweButtony.at(14));  // board 15: locked
    // The same screen pointer as before shows that the tap caused no switch at all.
    ASSERT_EQ(m.screen<WyborPlanszyScreen>(), boards);
    m.tap(boards->planszoweButtony.at(11));
    EXPECT_EQ(m.boardShown(), std::make_pair(2u, 12u));
    EXPECT_EQ(m.playScreensBuilt, 1);
    EXPECT_EQ(m.game->historiaEkranow().back(), Game::WYBORPLANSZY_SCREEN) << "the play screen is never recorded";
}

}  // namespace
