#pragma once

#include "core/Game.h"
#include "core/Plansza.h"
#include "Gizmaro.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerPrzeszkod.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Stage.h"
#include "platform/tween/Juggler.h"
#include "support/ManualClockInstalled.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// The game on a bare 800 x 480 stage with a manual clock and a clean store
// folder; klatka() is what the application does per frame.
class GameOnStage : public TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        Gizmaro::obliczMetryki(800, 480, 160);
        Game::graUruchomiona = false;
        Plansza::graTrwa = Plansza::planszaUkonczona = Plansza::trwaReset = false;
        ManagerZyc::instance().zapomnij();
        SoundManager::instance().zapomnij();
        platform::Juggler::main().purge();
        ManagerPrzeszkod::instance().wyczysc();
    }
    void TearDown() override {
        if (game) {
            game->zatrzymajWorkera();
            game->destroy();
        }
        platform::DisposalQueue::instance().flush();
        platform::Juggler::main().purge();
        if (assets) platform::AssetManager::setCurrent(nullptr);
        SoundManager::instance().zapomnij();
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        TempStoreDir::TearDown();
    }

    // The built pictures at scale 1, made the current assets.
    void loadBuiltAssets() {
        assets = platform::AssetManager::create(1.0f, std::filesystem::path(GIZMARO_BUILD_DIR) / "assets", nullptr);
        ASSERT_TRUE(assets);
        assets->loadAll();
        platform::AssetManager::setCurrent(assets.get());
    }
    // The game on the stage, loaded, with a test catalogue, run until its
    // services start (one second in) or 120 frames have passed.
    void startGame(const std::string& catalogue, platform::Worker::Mode mode = platform::Worker::Mode::Inline) {
        Game::Ustawienia u;
        u.trybWorkera = mode;
        u.ladujAssety = false;
        game = stage.addChild(std::make_unique<Game>(std::move(u)));
        game->postepLadowania(1.0);
        ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testData(catalogue)));
        for (int i = 0; i < 120 && !game->uslugiUruchomione(); ++i) klatka();
    }

    void klatka() {
        constexpr double dt = 1.0 / 60.0;
        clock->advance(dt);
        game->klatka();
        platform::Juggler::main().advanceTime(dt);
        stage.advanceTime(dt);
        platform::DisposalQueue::instance().flush();
    }
    void klatki(int n) {
        for (int i = 0; i < n; ++i) klatka();
    }
    // Pans board `p` as a finger does: a drag from its point (x, 200) by dx,
    // held for `klatek` frames, then let go and eased out.
    void przeciagnijPlansze(Plansza& p, float x, float dx, int klatek) {
        const platform::Point a = p.localToGlobal({x, 200}), b = p.localToGlobal({x + dx, 200});
        ++dotyk_;
        stage.touch(dotyk_, platform::TouchPhase::Began, a);
        stage.touch(dotyk_, platform::TouchPhase::Moved, b);
        klatki(klatek);
        stage.touch(dotyk_, platform::TouchPhase::Ended, b);
        klatki(31);
    }

    ManualClockInstalled clock;
    platform::Stage stage;
    std::unique_ptr<platform::AssetManager> assets;
    Game* game = nullptr;

private:
    int dotyk_ = 0;
};

}  // namespace testsupport
