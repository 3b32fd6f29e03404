/*
 * Plays the menu by taps from a clean store to the first board, saving a picture at each stop, and
 * fails if a picture holds too few colours to be a drawn screen. The stops depend on each other:
 * each tap needs the screen that the tap before it opened, so a new stop has to fit the chain. The
 * pictures are judged together at the end of the walk.
 */
#include "screens/ObstaclesScreen.h"
#include "screens/OknoNotch.h"
#include "screens/OknoPrivacyPolicy.h"
#include "screens/SettingsScreen.h"
#include "screens/WelcomeScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"
#include "ui/PlanszowyButton.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::MenuApp;

// Where the pictures go: $GIZMARO_SHOTS_DIR, else menu-shots in the build folder.
fs::path shotsDir() { return testsupport::folderZdjec("menu-shots"); }

// A picture with more than a handful of colours: something was drawn.
size_t colours(const fs::path& png) {
    // A picture that can't be loaded counts as 0 colours, so it fails the same check as a blank
    // one.
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return 0;
    // RGBA32 gives four bytes a pixel whatever the file's format, which the x * 4 offset and the
    // Uint32 read below rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            seen.insert(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4));
    SDL_FreeSurface(s);
    return seen.size();
}

// The parameter is window width, height and dpi.
class MenuScreenshots : public testsupport::TempStoreDir, public testing::WithParamInterface<std::tuple<int, int, int>> {};

// Every menu screen in one run, as a player meets them.
TEST_P(MenuScreenshots, EveryScreen) {
    const auto [W, H, dpi] = GetParam();
    const std::string size = std::to_string(W) + "x" + std::to_string(H);
    MenuApp m(W, H, dpi);
    m.start(testsupport::catalogueXml({40, 30, 12}, 12, {true, true, false}));
    // Set after start(), so the welcome screen already standing was built without these results.
    // The last argument runs 1, 2, 3 three times over.
    for (unsigned b = 0; b < 9; ++b) ManagerPlansz::ustawWynik(0, b, 1000, b % 3 + 1);
    ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());

    std::vector<fs::path> shots;
    // A failed ASSERT leaves only this lambda and the walk goes on; the path is already in the
    // list by then.
    auto shot = [&](const std::string& name) {
        shots.push_back(shotsDir() / (size + "-" + name + ".png"));
        ASSERT_TRUE(m.shot(shots.back())) << name;
    };
    auto* welcome = m.screen<WelcomeScreen>();
    ASSERT_NE(welcome, nullptr);
    // Past the 3 s after which the privacy bubble adds its press hint.
    m.seconds(3.5);
    shot("01-welcome-privacy");
    m.tap(welcome->oknoPrivacy->akceptujBtn);
    m.seconds(1.5);
    shot("02-welcome-notch");
    m.tap(welcome->oknoNotch->nieBtn);
    m.seconds(1.5);
    m.show(Game::WELCOME_SCREEN);  // rebuilt: the stars of the saved progress
    shot("03-welcome");
    m.tap(m.screen<WelcomeScreen>()->btnSettings);
    shot("04-settings");
    m.back();
    m.tap(m.screen<WelcomeScreen>()->obstaclesBtn);
    shot("05-obstacles");
    m.tap(m.screen<ObstaclesScreen>()->prawaStrzalka);
    shot("06-obstacles-page2");
    m.back();
    m.tap(m.screen<WelcomeScreen>()->playBtn);
    shot("07-sets");
    m.tap(m.screen<WyborSetuScreen>()->karty.at(0));
    shot("08-boards");
    m.tap(m.screen<WyborPlanszyScreen>()->prawaStrzalka);
    shot("09-boards-page2");
    m.tap(m.screen<WyborPlanszyScreen>()->lewaStrzalka);
    m.tap(m.screen<WyborPlanszyScreen>()->planszoweButtony.at(0));
    // If another board opened, the test ends here, before the last picture and the colour checks.
    ASSERT_EQ(m.boardShown(), std::make_pair(0u, 1u));
    m.seconds(1);
    shot("10-board1");
    for (const fs::path& p : shots) EXPECT_GT(colours(p), 20u) << p;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshots,
                         testing::Values(std::make_tuple(800, 480, 0), std::make_tuple(2160, 1080, 400)),
                         [](const auto& info) {
                             // The dpi is not part of the name, so two entries of equal width and
                             // height would clash.
                             return std::to_string(std::get<0>(info.param)) + "x" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
