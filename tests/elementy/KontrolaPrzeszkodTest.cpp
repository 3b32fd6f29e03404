// Both halves refuse the same elements of a hostile board for the same
// reasons (tests/data/wrogie.xml): the main side refuses the board with one
// line naming it and the first fault, shows nothing and sends nothing; the
// worker, given the board's records all the same, leaves out exactly the
// elements at fault with one ERROR each carrying the same reason, and steps
// and resets the rest without a word.
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "managers/ManagerPlansz.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "ui/StartButton.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KontrolaPrzeszkod : public testsupport::GameOnStage {};

TEST_F(KontrolaPrzeszkod, BothHalvesRefuseTheSameElementsForTheSameReasons) {
    struct Przypadek {
        unsigned nr;
        std::string komunikat;
        std::vector<std::string> bledyWorkera;
        std::vector<int> zostaja;
    } przypadki[] = {
        {1, "set 0 board 1 refused: element 3 is tied to itself", {"element 3 is tied to itself"}, {4}},
        {2, "set 0 board 2 refused: element 5 is tied to itself", {"element 5 is tied to itself"}, {}},
        {3, "set 0 board 3 refused: element 7 has scale 0, not above 0", {"element 7 has scale 0, not above 0"}, {6, 8}},
        {4,
         "set 0 board 4 refused: element 1 has scale 0, not above 0",
         {"element 1 has scale 0, not above 0", "element 2 hangs from element 1, which is left out",
          "element 3 hangs from element 2, which is left out"},
         {}},
        {5,
         "set 0 board 5 refused: element 6: element 5 has no hook point 2 (it has 2)",
         {"element 5 has no hook point 2 (it has 2)"},
         {0, 5}},  // refused while tying, after the board put its ball record in
        {6,
         "set 0 board 6 refused: element 2 hangs from element 9, which is not on the board",
         {"element 2 hangs from element 9, which is not on the board"},
         {}},
    };
    loadBuiltAssets();
    startGame("wrogie.xml");
    game->zmienEkran(Game::PLAY_SCREEN);
    auto* ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
    ASSERT_NE(ekran, nullptr);
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.komunikat);
        Plansza& p = *ekran->planszaGry;
        p.komunikator()->positionBytes().clear();
        const int bledyPrzed = p.komunikator()->liczbaBledow();
        testing::internal::CaptureStderr();
        p.wczytajPlansze(0, c.nr);
        klatki(2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.komunikat + "\n") << "one line, and only one";
        EXPECT_TRUE(p.przeszkody.empty());
        EXPECT_EQ(p.dane, nullptr);
        EXPECT_EQ(p.komunikator()->positionBytes().length(), 0u) << "no build record";
        EXPECT_EQ(p.komunikator()->liczbaBledow(), bledyPrzed) << "the worker heard nothing of it";
        EXPECT_FALSE(ekran->Start_btn->visible());

        SesjaWorkera worker;
        worker.zbuduj(Plansza::rekordyPrzeszkod(*ManagerPlansz::dane(0, c.nr)));
        std::vector<std::string> bledy;
        for (const platform::Message& m : worker.odbierz())
            if (m.code == MessageType::ERROR) bledy.push_back(m.text);
        EXPECT_EQ(bledy, c.bledyWorkera);
        std::vector<int> ids;
        for (const auto& e : worker.scena().przeszkody) ids.push_back(e->id);
        EXPECT_EQ(ids, c.zostaja);
        worker.wyslij(MessageType::START);
        for (int i = 0; i < 30; ++i) worker.wyslij(MessageType::STEP);
        worker.wyslij(MessageType::RESET);
        for (int i = 0; i < 30; ++i) worker.wyslij(MessageType::STEP);
        for (const platform::Message& m : worker.odbierz()) EXPECT_NE(m.code, MessageType::ERROR) << m.text;
    }
}

}  // namespace
