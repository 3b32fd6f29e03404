#include "core/Plansza.h"
#include "headless/GraczSil.h"
#include "screens/PlayScreen.h"
#include "screens/WelcomeScreen.h"
#include "support/DesktopGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Screen {
    const char* what;
    bool firstRun;
    void (*open)(class ScreenRedraw&);
    long least, most;  // frames drawn of 60, once the screen has settled
};

// The shipped game draws a frame only when something on the screen can have
// changed: a screen at rest costs no drawing, an animated one is drawn as
// often as it changes.
class ScreenRedraw : public testsupport::DesktopGame, public ::testing::WithParamInterface<Screen> {
public:
    using DesktopGame::game;
    long drawnIn(int n) {
        const long before = app->framesDrawn();
        frames(n);
        return app->framesDrawn() - before;
    }
    // The play screen with a board of set 0 open, as the level button opens it.
    void board(unsigned nr) {
        Game::_set = 0;
        game()->zmienEkran(Game::PLAY_SCREEN);
        ASSERT_NE(screen<PlayScreen>(), nullptr);
        screen<PlayScreen>()->planszaGry->wczytajPlansze(0, nr);
    }
    // A force bought and placed through the shop's touch path.
    void place(const std::string& force, double x, double y, double rot) {
        for (long k = 0; k < GraczSil::KLATKI; ++k) {
            ASSERT_TRUE(GraczSil::klatkaRuchu(k, GraczSil::klasa(force), x, y, rot, app->stage(), *screen<PlayScreen>()));
            frames(1);
        }
    }
};

TEST_P(ScreenRedraw, ScreensAtRestAreNotDrawnAndAnimatedOnesAre) {
    const Screen& c = GetParam();
    start(480, 288, c.firstRun);
    if (HasFatalFailure()) return;
    c.open(*this);
    if (HasFatalFailure()) return;
    frames(150);
    const long drawn = drawnIn(60);
    EXPECT_GE(drawn, c.least);
    EXPECT_LE(drawn, c.most);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRedraw,
    ::testing::Values(
        Screen{"Welcome", false, [](ScreenRedraw&) {}, 0, 0},
        // The privacy question's "press" hint plays at 22 pictures a second.
        Screen{"WelcomePrivacyQuestion", true, [](ScreenRedraw&) {}, 21, 23},
        Screen{"SetChoice", false, [](ScreenRedraw& t) { t.game()->zmienEkran(Game::WYBORSETU_SCREEN); }, 0, 0},
        Screen{"BoardChoice", false, [](ScreenRedraw& t) { t.game()->zmienEkran(Game::WYBORPLANSZY_SCREEN); }, 0, 0},
        Screen{"Settings", false, [](ScreenRedraw& t) { t.game()->zmienEkran(Game::SETTINGS_SCREEN); }, 0, 0},
        Screen{"ObstacleGallery", false, [](ScreenRedraw& t) { t.game()->zmienEkran(Game::OBSTACLES_SCREEN); }, 0, 0},
        Screen{"BoardBeforeStart", false, [](ScreenRedraw& t) { t.board(8); }, 0, 0},
        Screen{"BoardWithAKite", false, [](ScreenRedraw& t) { t.board(2); }, 60, 60},
        Screen{"SlowingFieldParticles", false,
               [](ScreenRedraw& t) {
                   t.board(49);
                   t.place("Spowalniacz", 545, 300, -1.46);
               },
               60, 60}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.what); });

// At rest, a touch is drawn the frame it lands: the button shows pressed.
TEST_F(ScreenRedraw, ATouchOnAScreenAtRestIsDrawnAtOnce) {
    start();
    frames(120);
    ASSERT_EQ(drawnIn(30), 0);
    auto* welcome = screen<WelcomeScreen>();
    ASSERT_NE(welcome, nullptr);
    const long before = app->framesDrawn();
    mouseButton(SDL_MOUSEBUTTONDOWN, centre(welcome->playBtn));
    EXPECT_EQ(app->framesDrawn() - before, 1);
    EXPECT_TRUE(welcome->playBtn->isDown());
    EXPECT_EQ(drawnIn(30), 0) << "held down, nothing more changes";
}

}  // namespace
