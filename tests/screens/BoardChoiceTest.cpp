/*
 * Tests the board choice screen, from the pure grid arithmetic up to paging and visits to a board.
 * MenuApp runs the menus and delivers taps, while Game's static set and page numbers carry the
 * choice from one screen to the next. The board buttons come from the pool in ManagerButtonow, so
 * several tests compare the pool size and the button pointers as well as the board numbers shown.
 */
#include "managers/ManagerButtonow.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"
#include "ui/PlanszowyButton.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::MenuApp;

class BoardChoice : public testsupport::TempStoreDir {
protected:
    // The set is stored before the switch so that the screen opens on it. The result is null when
    // another screen is showing.
    WyborPlanszyScreen* open(MenuApp& m, unsigned set) {
        Game::_set = set;
        m.show(Game::WYBORPLANSZY_SCREEN);
        return m.screen<WyborPlanszyScreen>();
    }
    static std::vector<unsigned> numbers(const WyborPlanszyScreen& s) {
        std::vector<unsigned> n;
        for (const PlanszowyButton* b : s.planszoweButtony) n.push_back(b->nrPlanszy);
        return n;
    }
    // Both ends are included; a start above the end gives an empty list.
    static std::vector<unsigned> range(unsigned from, unsigned to) {
        std::vector<unsigned> n;
        for (unsigned i = from; i <= to; ++i) n.push_back(i);
        return n;
    }
};

TEST(BoardChoiceGrid, MetricsByInnerWidthAndHeight) {
    // A = 0 and N = 0, so the window width is the inner width.
    const struct {
        double E, H;
        int columns, rows;
        double hGap, vGap;
    } cases[] = {
        {622, 480, 4, 3, 40.4, 45.5},
        {660, 540, 5, 3, 22.5, 75.5},
        {820, 600, 6, 4, 190.0 / 7, 106.0 / 3},
        {900, 720, 7, 5, 20.625, 30.25},
    };
    for (const auto& c : cases) {
        // Buttons count as 105 by 105. Across, the free width is shared by one gap more than there
        // are columns: (622 - 4 * 105) / 5 = 40.4, where a fifth column would leave only about 16.
        // Down, rows start at 44 and have gaps only between them: (480 - 30 - 44 - 3 * 105) / 2 =
        // 45.5.
        const WyborPlanszyScreen::Siatka s = WyborPlanszyScreen::obliczSiatke(c.E, c.H, 0, 0);
        EXPECT_EQ(s.ileKolumn, c.columns) << c.E;
        EXPECT_EQ(s.ileWierszy, c.rows) << c.H;
        EXPECT_NEAR(s.marginesPomiedzySzer, c.hGap, 1e-9) << c.E;
        EXPECT_NEAR(s.marginesPomiedzyWys, c.vGap, 1e-9) << c.H;
        // The last row ends exactly at H - 30.
        EXPECT_NEAR(44 + (s.ileWierszy - 1) * (105 + s.marginesPomiedzyWys) + 105, c.H - 30, 1e-9);
    }
}

// The real screen, 40 boards, paged to its end with the next arrow.
TEST_F(BoardChoice, LayoutByWindowSize) {
    // For 800 x 480 the inner width is 800 - 2 * 74 = 652, the gap (652 - 5 * 105) / 6 = 21.1667
    // and x0 = 74 + 21.1667. The notch takes 38 more from the left side alone: 614 is left, a
    // fifth column no longer fits, and x0 = 112 + 38.8. With 12 boards a page, 40 boards need four
    // pages, the last holding 4.
    const struct {
        int W, H;
        bool notch;
        unsigned arrowMargin;  // the arrow art is 64 wide at texture scale 1, 63.75 at 1.6
        int columns, rows, pages, onLastPage;
        float x0, rowStep;
    } cases[] = {
        {800, 480, false, 74, 5, 3, 3, 10, 95.1667f, 150.5f},
        {800, 480, true, 74, 4, 3, 4, 4, 150.8f, 150.5f},
        {1024, 768, false, 73, 5, 4, 2, 20, 94.5f, 140.3333f},
        {1920, 1080, false, 73, 5, 3, 3, 10, 103.3333f, 150.5f},
        {2160, 1080, false, 73, 6, 3, 3, 4, 99.2857f, 150.5f},
        {2160, 1080, true, 73, 6, 3, 3, 4, 131.8571f, 150.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + (c.notch ? " notch" : ""));
        // googletest prepares the fixture once per test, so each row renews it by hand; the
        // previous row's MenuApp is already destroyed by then.
        TearDown();
        SetUp();
        MenuApp m(c.W, c.H);
        m.start(testsupport::catalogueXml({40}, 40));
        // The notch has to be set before the screen opens, as the expected columns and x0 depend
        // on it.
        Gizmaro::ustawNotch(c.notch);
        WyborPlanszyScreen* s = open(m, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->marginesStrzalki, c.arrowMargin);
        EXPECT_EQ(s->siatka.ileKolumn, c.columns);
        EXPECT_EQ(s->siatka.ileWierszy, c.rows);
        EXPECT_FLOAT_EQ(s->lewaStrzalka->x(), (c.notch ? 38.0f : 0.0f) + 10);
        const int perPage = c.columns * c.rows;
        ASSERT_EQ(static_cast<int>(s->planszoweButtony.size()), perPage);
        EXPECT_NEAR(s->planszoweButtony[0]->x(), c.x0, 1e-3);
        EXPECT_FLOAT_EQ(s->planszoweButtony[0]->y(), 44);
        // With buttons stored row by row, the index equal to the column count is the first button
        // of the second row.
        EXPECT_NEAR(s->planszoweButtony[c.columns]->y() - 44, c.rowStep, 1e-3);
        EXPECT_NEAR(s->planszoweButtony[c.columns]->x(), c.x0, 1e-3) << "a new row starts at the left";
        EXPECT_FALSE(s->lewaStrzalka->visible());
        int pages = 1;
        // The bound of 10 ends the loop even if the arrow never hides; the page count then fails
        // the check below.
        while (s->prawaStrzalka->visible() && pages < 10) {
            m.tap(s->prawaStrzalka);
            ++pages;
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(Game::nrStrony, c.pages);
        EXPECT_EQ(numbers(*s), range((c.pages - 1) * perPage + 1, 40));
        EXPECT_EQ(static_cast<int>(s->planszoweButtony.size()), c.onLastPage);
        EXPECT_NEAR(s->planszoweButtony[0]->x(), c.x0, 1e-3) << "the last page fills from the top left";
        EXPECT_TRUE(s->lewaStrzalka->visible());
        // The flag is static and would otherwise shift the layout of the next row.
        Gizmaro::ustawNotch(false);
    }
}

TEST_F(BoardChoice, PagingTakesAndGivesBackOnlyTheDifference) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({20}, 20));
    WyborPlanszyScreen* s = open(m, 0);
    ASSERT_EQ(numbers(*s), range(1, 15));
    EXPECT_FALSE(s->lewaStrzalka->visible());
    EXPECT_TRUE(s->prawaStrzalka->visible());
    const std::vector<PlanszowyButton*> page1 = s->planszoweButtony;
    const size_t pool = ManagerButtonow::instance().ileWPuli();

    m.tap(s->prawaStrzalka);
    EXPECT_EQ(numbers(*s), range(16, 20));
    // Page 1 shows 15 buttons and page 2 only 5, so 10 return to the pool; going back takes those
    // 10 out again.
    EXPECT_EQ(ManagerButtonow::instance().ileWPuli(), pool + 10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s->planszoweButtony[i]->x(), page1[i]->x());
        EXPECT_EQ(s->planszoweButtony[i]->y(), page1[i]->y());
    }
    EXPECT_TRUE(s->lewaStrzalka->visible());
    EXPECT_FALSE(s->prawaStrzalka->visible());

    m.tap(s->lewaStrzalka);
    EXPECT_EQ(numbers(*s), range(1, 15));
    EXPECT_EQ(ManagerButtonow::instance().ileWPuli(), pool);
}

// Leaving gives every button back; the next visit reuses the same ones,
// opens on the page left, and their presses open their own boards.
TEST_F(BoardChoice, ThePageAndTheButtonsSurviveAVisitToABoard) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({40, 10}, 40));
    WyborPlanszyScreen* s = open(m, 0);
    m.tap(s->prawaStrzalka);
    const std::set<PlanszowyButton*> before(s->planszoweButtony.begin(), s->planszoweButtony.end());
    for (int visit = 0; visit < 3; ++visit) {
        // Page 2 starts at board 16, so index 2 is board 18. The screen is asked for anew on each
        // visit instead of keeping the pointer from before the switch.
        m.tap(m.screen<WyborPlanszyScreen>()->planszoweButtony.at(2));
        EXPECT_EQ(m.boardShown(), std::make_pair(0u, 18u));
        EXPECT_EQ(m.playScreensBuilt, visit + 1) << "one switch per press";
        EXPECT_EQ(ManagerButtonow::instance().ileWPuli(), before.size() + 0u);
        m.leaveBoard();
    }
    s = m.screen<WyborPlanszyScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Game::nrStrony, 2);
    EXPECT_EQ(numbers(*s), range(16, 30));
    // Compared as sets, because the pool may hand the same buttons out in another order.
    EXPECT_EQ(std::set<PlanszowyButton*>(s->planszoweButtony.begin(), s->planszoweButtony.end()), before);

    // The page kept from the bigger set is brought within the smaller one.
    Game::nrStrony = 3;
    // Page 3 does not exist in set 1, whose 10 boards fit on one page of 15, so opening it has to
    // bring the number down to 1.
    s = open(m, 1);
    EXPECT_EQ(Game::nrStrony, 1);
    EXPECT_EQ(numbers(*s), range(1, 10));
    EXPECT_FALSE(s->lewaStrzalka->visible());
    EXPECT_FALSE(s->prawaStrzalka->visible());
}

TEST_F(BoardChoice, ChoosingASetKeepsThePage) {
    MenuApp m(800, 480);
    m.start(testsupport::catalogueXml({40, 40}, 40));
    Game::nrStrony = 2;
    m.show(Game::WYBORSETU_SCREEN);
    m.tap(m.screen<WyborSetuScreen>()->karty.at(1));
    EXPECT_EQ(Game::_set, 1u);
    auto* s = m.screen<WyborPlanszyScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Game::nrStrony, 2);
    EXPECT_EQ(s->planszoweButtony.at(0)->nrSetu, 1u);
    // Both sets have 40 boards, so page 2 is valid in the new set too and begins at 15 + 1 = 16.
    EXPECT_EQ(s->planszoweButtony.at(0)->nrPlanszy, 16u);
}

}  // namespace
