#pragma once

#include "core/Game.h"
#include "core/Plansza.h"
#include "headless/GraczSil.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The game with its inline worker and the built pictures at scale 1 (the
// shop's icons and the ring's pixel-exact hit test need them), on the play
// screen with a board of the forces' test catalogue; forces are bought,
// dropped and turned through the touch path.
class SilyNaPlanszy : public GameOnStage {
protected:
    // Set 0, board `nr` (from 1) of sily.xml.
    void graj(unsigned nr) {
        loadBuiltAssets();
        if (HasFatalFailure()) return;
        startGame("sily.xml");
        if (HasFatalFailure()) return;
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ASSERT_NE(ekran, nullptr);
        plansza = ekran->planszaGry;
        plansza->wczytajPlansze(0, nr);
    }
    void postaw(const std::string& klasa, double x, double y, double rot) {
        for (long k = 0; k < GraczSil::KLATKI; ++k) {
            ASSERT_TRUE(GraczSil::klatkaRuchu(k, klasa, x, y, rot, stage, *ekran)) << k;
            klatka();
        }
    }
    // Frames from Start until the board is won (0: not within the limit).
    int doWygranej(int limit = 400) {
        plansza->startGry();
        for (int i = 1; i <= limit; ++i) {
            klatka();
            if (Plansza::planszaUkonczona) return i;
        }
        return 0;
    }

    PlayScreen* ekran = nullptr;
    Plansza* plansza = nullptr;
};

}  // namespace testsupport
