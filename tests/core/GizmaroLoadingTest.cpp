#include "Gizmaro.h"
#include "core/Assets.h"
#include "core/Game.h"
#include "managers/SoundManager.h"
#include "managers/ManagerZyc.h"
#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Loading {
    const char* what;
    std::optional<double> budget;  // unset: the game's own choice for a headless run
    bool oneFileAFrame;
};

// Start-up through the shipped wiring: the loading bar follows the share of
// files loaded on every frame until the welcome screen; a headless run loads
// one file a frame (its frames repeat run to run), a window as many as fit
// in its budget.
class GizmaroLoading : public testsupport::TempStoreDir, public ::testing::WithParamInterface<Loading> {
protected:
    void TearDown() override {
        gizmaro.reset();
        app.reset();
        SoundManager::instance().zapomnij();
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        TempStoreDir::TearDown();
    }
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<Gizmaro> gizmaro;
};

TEST_P(GizmaroLoading, TheBarFollowsTheFilesLoadedUntilTheWelcomeScreen) {
    Game::graUruchomiona = false;
    platform::AppConfig config;
    config.headless = true;
    app = std::make_unique<platform::Application>(config);
    ASSERT_TRUE(app->ok());
    Gizmaro::Ustawienia u;
    u.katalogAssetow = std::filesystem::path(GIZMARO_BUILD_DIR) / "assets";
    u.trybWorkera = platform::Worker::Mode::Inline;
    u.budzetLadowania = GetParam().budget;
    gizmaro = std::make_unique<Gizmaro>(*app, std::move(u));
    Game* game = gizmaro->game();
    ASSERT_NE(game, nullptr);
    platform::AssetManager* assets = Assets::assetManager();
    ASSERT_NE(assets, nullptr);

    std::vector<double> shares{0.0};
    int frames = 0;
    for (; frames < 2000 && !Game::graUruchomiona; ++frames) {
        app->runFrame();
        shares.push_back(assets->progress());
        if (Game::graUruchomiona) break;
        auto* bar = dynamic_cast<platform::Quad*>(game->childAt(0));
        ASSERT_NE(bar, nullptr) << "the loading bar, until the game starts";
        EXPECT_NEAR(bar->width(), Gizmaro::szerOknaStage * shares.back(), 1e-3) << "frame " << frames;
    }
    ASSERT_TRUE(Game::graUruchomiona);
    EXPECT_EQ(game->idBiezacegoEkranu(), Game::WELCOME_SCREEN);
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    double mostInAFrame = 0, fewestInAFrame = 1;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        EXPECT_GE(shares[i], shares[i - 1]);
        mostInAFrame = std::max(mostInAFrame, shares[i] - shares[i - 1]);
        fewestInAFrame = std::min(fewestInAFrame, shares[i] - shares[i - 1]);
    }
    ASSERT_GT(assets->fileCount(), 30u);
    const double oneFile = 1.0 / static_cast<double>(assets->fileCount());
    if (GetParam().oneFileAFrame) {
        EXPECT_NEAR(mostInAFrame, oneFile, 1e-6);
        EXPECT_NEAR(fewestInAFrame, oneFile, 1e-6);
        EXPECT_NEAR(1.0 / oneFile, shares.size() - 1, 1e-6) << "a frame for every file";
    } else {
        EXPECT_GT(mostInAFrame, 1.5 * oneFile) << "some frame loads several files";
    }
}

INSTANTIATE_TEST_SUITE_P(Policies, GizmaroLoading,
                         ::testing::Values(Loading{"Headless", std::nullopt, true},
                                           Loading{"WindowBudget", Gizmaro::kBudzetLadowania, false}),
                         [](const ::testing::TestParamInfo<Loading>& info) { return std::string(info.param.what); });

}  // namespace
