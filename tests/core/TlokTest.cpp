// A board a catalogue could hold though no level does: 800 boxes in 40
// heaps of 20, every box of a heap on one spot. The game plays two seconds
// of it (the heaps burst, boxes break) with no worker error. Its frame times
// are measured in bench/crowd_bench.cpp.
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Widok.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "support/Tlok.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Tlok : public testsupport::GameOnStage {};

TEST_F(Tlok, EightHundredOverlappingBoxesPlayWithoutAWorkerError) {
    startGame("catalogue.xml");
    ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::tlok("dynamiczne::Box", 800, 40)));
    game->zmienEkran(Game::PLAY_SCREEN);
    auto* ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
    ASSERT_NE(ekran, nullptr);
    Plansza& p = *ekran->planszaGry;
    p.wczytajPlansze(0, 1);
    ASSERT_EQ(p.przeszkody.size(), 807u);
    p.startGry();
    klatki(120);
    EXPECT_EQ(p.komunikator()->liczbaBledow(), 0);
    int rozrzucone = 0;
    for (const auto& [id, w] : p.przeszkody)
        if (id >= 100 && std::hypot(w->x() - w->posX, w->y() - w->posY) > 20) ++rozrzucone;
    EXPECT_GT(rozrzucone, 100) << "the heaps burst: the worker stepped them";
}

}  // namespace
