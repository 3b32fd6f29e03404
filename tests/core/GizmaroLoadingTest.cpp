#include "core/Assets.h"
#include "platform/display/Quad.h"
#include "support/DesktopGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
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
class GizmaroLoading : public testsupport::DesktopGame, public ::testing::WithParamInterface<Loading> {};

TEST_P(GizmaroLoading, TheBarFollowsTheFilesLoadedUntilTheWelcomeScreen) {
    make(800, 480, false, 0, false, GetParam().budget);
    if (HasFatalFailure()) return;
    ASSERT_NE(game(), nullptr);
    platform::AssetManager* assets = Assets::assetManager();
    ASSERT_NE(assets, nullptr);
    ASSERT_GT(assets->fileCount(), 30u);

    std::vector<double> shares{0.0};
    for (int frame = 1; frame < 2000 && !Game::graUruchomiona; ++frame) {
        app->runFrame();
        shares.push_back(assets->progress());
        if (Game::graUruchomiona) break;
        auto* bar = dynamic_cast<platform::Quad*>(game()->childAt(0));
        ASSERT_NE(bar, nullptr) << "the loading bar, until the game starts";
        EXPECT_NEAR(bar->width(), Gizmaro::szerOknaStage * shares.back(), 1e-3) << "frame " << frame;
    }
    ASSERT_TRUE(Game::graUruchomiona);
    EXPECT_EQ(game()->idBiezacegoEkranu(), Game::WELCOME_SCREEN);
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    double most = 0, fewest = 1;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        EXPECT_GE(shares[i], shares[i - 1]);
        most = std::max(most, shares[i] - shares[i - 1]);
        fewest = std::min(fewest, shares[i] - shares[i - 1]);
    }
    const double oneFile = 1.0 / static_cast<double>(assets->fileCount());
    if (GetParam().oneFileAFrame) {
        EXPECT_NEAR(most, oneFile, 1e-6);
        EXPECT_NEAR(fewest, oneFile, 1e-6);
    } else {
        EXPECT_GT(most, 1.5 * oneFile) << "some frame loads several files";
    }
}

INSTANTIATE_TEST_SUITE_P(Policies, GizmaroLoading,
                         ::testing::Values(Loading{"Headless", std::nullopt, true},
                                           Loading{"WindowBudget", Gizmaro::kBudzetLadowania, false}),
                         [](const ::testing::TestParamInfo<Loading>& info) { return std::string(info.param.what); });

}  // namespace
