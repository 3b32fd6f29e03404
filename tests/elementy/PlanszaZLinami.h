#pragma once

#include "LinyTestowe.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "elementy/Przeszkoda_Widok.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"

#include <string>
#include <utility>
#include <vector>

class Lina_Widok;

// The game on the stage with a test catalogue of rope boards and the
// test-only rope owners registered; graj(n) plays board n (from 1) of set 0.
class PlanszaZLinami : public testsupport::GameOnStage {
protected:
    explicit PlanszaZLinami(std::string katalog) : katalog_(std::move(katalog)) {}
    void SetUp() override {
        GameOnStage::SetUp();
        liny::zarejestruj();
    }
    Plansza& graj(unsigned nr) {
        if (!game) {
            loadBuiltAssets();
            startGame(katalog_);
        }
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ekran->planszaGry->wczytajPlansze(0, nr);
        return *ekran->planszaGry;
    }
    // The element view `id`'s ropes.
    std::vector<Lina_Widok*> linyWidoku(Plansza& p, int id) { return liny::liny(*p.przeszkody.at(id)); }

    PlayScreen* ekran = nullptr;

private:
    std::string katalog_;
};
