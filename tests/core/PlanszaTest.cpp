/*
 * Plays boards of a fixture catalogue frame by frame and checks what an attempt leaves behind:
 * score, stars, energy, unlocked boards, saved data and the position of the views. A test starts
 * the game, loads a board into the play screen, starts an attempt and runs frames until the
 * worker's reports bring a win or the test stops it. The managers and several Plansza flags are
 * shared by the whole process, so a test sets them after the game has started and reads them
 * between frames. Scoring and the return angle are checked at the end without a game.
 */
#include "core/Game.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "core/ZapisOdczyt.h"
#include "Gizmaro.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/grafiki/Bateria.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerPrzeszkod.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "support/ManualClockInstalled.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"
#include "ui/PanelPrawy.h"
#include "ui/PauseButton.h"
#include "ui/PlanszowyButton.h"
#include "ui/PlanszaWyniki.h"
#include "ui/StartButton.h"
#include "workerSystem/RodzajeTestowe.h"
#include "core/Punktacja.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The game with its real worker on the fixture catalogue.
class PlanszaGra : public testsupport::GameOnStage {
protected:
    // The default Inline mode lets the tests rely on exact frame counts, such as the win in frame
    // 97. The one test that passes Thread only waits for the win and does not check its frame.
    void uruchom(platform::Worker::Mode tryb = platform::Worker::Mode::Inline) {
        startGame("plansza.xml", tryb);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game->uslugiUruchomione());
    }
    // Starts the game only if the test has not done so. A test that must change manager state
    // before the board loads therefore calls uruchom() first, then sets the state, then calls
    // this. ekran is looked up again on each call, so it follows the screen of the latest board.
    Plansza& graj(unsigned set, unsigned nr) {
        if (!game) uruchom();
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ekran->planszaGry->wczytajPlansze(set, nr);
        return *ekran->planszaGry;
    }
    // Frames from Start until the board is won (0: not within the limit).
    int doWygranej(Plansza& p, int limit = 600) {
        // The flag tested after each frame is static and belongs to no single board. If it were
        // still true from an earlier win, this would return 1 after the first frame, so a second
        // run needs the flag cleared first, as onReplay does.
        p.startGry();
        for (int i = 1; i <= limit; ++i) {
            klatka();
            if (Plansza::planszaUkonczona) return i;
        }
        return 0;
    }
    double zycie() const { return ManagerZyc::instance().ileZyc(); }

    PlayScreen* ekran = nullptr;
};

// Fixture board 1 of set 0: the ball falls onto a tilted pipe and rolls into
// the hole; two coins, none spent, reference score 3000.
constexpr int kKlatkaWygranej = 97;
// Energy regenerates with the clock: a few seconds of a test give a little.
constexpr double kRegeneracja = 0.02;
// Two coins at 1000 each plus the 500 that a win earns even with no points and no coins.
constexpr std::int32_t kWynik = 1000 * 2 + 500;

TEST_F(PlanszaGra, BallRollsIntoTheHoleAndTheWinIsScoredSavedAndUnlocksTheNextBoard) {
    Plansza& p = graj(0, 1);
    ASSERT_NE(p.pilka, nullptr);
    EXPECT_EQ(p.przeszkody.at(0), p.pilka);
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 2));
    const double energia = zycie();

    EXPECT_EQ(doWygranej(p), kKlatkaWygranej);
    EXPECT_EQ(p.wynik, kWynik);
    EXPECT_NEAR(energia, zycie(), kRegeneracja) << "the first attempt and the win are free";
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 2));
    EXPECT_FALSE(ekran->Start_btn->visible());

    PlanszaWyniki& wyniki = *ekran->planszaWyniki;
    EXPECT_TRUE(wyniki.visible());
    EXPECT_EQ(wyniki.wynik, static_cast<std::uint32_t>(kWynik));
    // 2500 / 3000 is about 0.83, above the 0.65 limit for two stars and below the 0.85 limit for
    // three. The loop counts visible pictures, and two stars show as four of them.
    int gwiazdki = 0;
    for (auto* g : wyniki.gwiazdki) gwiazdki += g->visible();
    EXPECT_EQ(gwiazdki, 4) << "2500 / 3000 earns two stars";
    EXPECT_NE(wyniki.nextBtn, nullptr);

    // Nothing moves once won: no further steps go out.
    const float x = p.pilka->x(), y = p.pilka->y();
    klatki(30);
    EXPECT_EQ(x, p.pilka->x());
    EXPECT_EQ(y, p.pilka->y());

    restart();
    // Saved entries number boards from 0 while the game numbers them from 1: the board just won is
    // nrPlanszy 0 here, and the board it unlocked is nrPlanszy 1.
    const nlohmann::json lista = platform::Store::open("planszeDane").get("planszeDane");
    ASSERT_TRUE(lista.is_array());
    bool zapisana = false, odblokowana = false;
    for (const auto& j : lista) {
        auto wpis = ZapisOdczyt::zJson(j);
        ASSERT_TRUE(wpis.has_value());
        if (wpis->nrSetu == 0 && wpis->nrPlanszy == 0) {
            zapisana = wpis->score == kWynik && wpis->scoreGwiazdki == 2u;
        }
        if (wpis->nrSetu == 0 && wpis->nrPlanszy == 1) odblokowana = wpis->dostepna;
    }
    EXPECT_TRUE(zapisana);
    EXPECT_TRUE(odblokowana);
}

TEST_F(PlanszaGra, ALevelButtonOpensThePlayScreenAndLoadsItsBoard) {
    uruchom();
    auto przycisk = std::make_unique<PlanszowyButton>();
    przycisk->game = game->handle<Game>();
    przycisk->updateButton(ManagerPlansz::dane(0, 1), 0, 1);
    auto* b = dynamic_cast<platform::Button*>(przycisk->childAt(0));
    ASSERT_NE(b, nullptr);
    // Dispatching the inner button's own event takes the whole path from a press to a loaded board
    // without needing a touch position on the stage.
    platform::Event nacisniecie(platform::events::triggered);
    b->dispatchEvent(nacisniecie);
    auto* e = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->planszaGry->nrPlanszy, 1u);
    ASSERT_NE(e->planszaGry->pilka, nullptr);
    // The worker's reports are meant for the board on screen, so the communicator must point at
    // the one that was just loaded.
    EXPECT_EQ(game->workerKomunikator()->plansza(), e->planszaGry);
}

TEST_F(PlanszaGra, ReplayReusesTheBoardAndWinsInTheSameFrame) {
    Plansza& p = graj(0, 1);
    ASSERT_EQ(doWygranej(p), kKlatkaWygranej);
    // Counted after the first load, when the ball's record is already in the list. A replay that
    // inserted it again would make the count one higher.
    const std::size_t rekordy = p.dane->przeszkody.size();
    ekran->planszaWyniki->onReplay();
    EXPECT_FALSE(ekran->planszaWyniki->visible());
    EXPECT_FALSE(Plansza::planszaUkonczona);
    EXPECT_EQ(p.dane->przeszkody.size(), rekordy) << "the ball record is inserted once";
    EXPECT_EQ(&p, ekran->planszaGry);
    // Winning in the same frame as before shows that the replay starts from the same state;
    // anything left over from the first run could shift the count.
    EXPECT_EQ(doWygranej(p), kKlatkaWygranej);
    EXPECT_EQ(p.wynik, kWynik);
}

TEST_F(PlanszaGra, AStopChargesOneUnitOnResetDoneAndTheViewsReturnIn08Seconds) {
    Plansza& p = graj(0, 1);
    const double energia = zycie();
    p.startGry();
    klatki(40);
    ASSERT_GT(p.pilka->y(), 200.0f) << "the ball has fallen";
    // Both stops come before the next frame, so the second finds the first RESET still unanswered.
    // Had it sent another, the energy would fall by 2 instead of 1.
    ekran->Pause_btn->stopGry();
    ekran->Pause_btn->stopGry();
    EXPECT_NEAR(zycie(), energia, kRegeneracja) << "charged on RESET_DONE, not on the stop";
    klatka();
    EXPECT_NEAR(zycie(), energia - 1, kRegeneracja) << "a second Pause sends no second RESET";
    EXPECT_TRUE(Plansza::trwaReset);
    EXPECT_TRUE(ekran->Start_btn->visible());
    EXPECT_FALSE(ekran->Start_btn->aktywny);

    // At 60 frames a second 48 frames make the 0.8 s of the return. The 6 frames further down
    // bring the total to 54, the 0.9 s at which Start comes back on; the press in between must do
    // nothing.
    klatki(48);  // 0.8 s
    EXPECT_FLOAT_EQ(p.pilka->x(), 260.0f);
    EXPECT_FLOAT_EQ(p.pilka->y(), 150.0f);
    EXPECT_FALSE(Plansza::trwaReset);
    EXPECT_FALSE(ekran->Start_btn->aktywny) << "Start stays off until 0.9 s";
    ekran->Start_btn->startGry();
    EXPECT_FALSE(Plansza::graTrwa);
    klatki(6);
    EXPECT_TRUE(ekran->Start_btn->aktywny);

    // The next attempt runs from the same start and is won in the same frame.
    EXPECT_EQ(doWygranej(p), kKlatkaWygranej);
    EXPECT_EQ(p.liczbaProb, 1);
    EXPECT_NEAR(zycie(), energia - 1, kRegeneracja);
}

TEST_F(PlanszaGra, AtEnergyOneAStopLeavesStartDisabled) {
    uruchom();
    // Set after the game has started and before the board loads. One unit is enough to start, and
    // the charge for the stop then brings the energy down to 0.
    ManagerZyc::instance().life = 1.0;
    Plansza& p = graj(0, 1);
    EXPECT_TRUE(ekran->Start_btn->aktywny);
    p.startGry();
    klatki(5);
    p.stopGry();
    // 70 frames are about 1.17 s, past the 0.9 s at which Start would normally come back on, so
    // the button is off for lack of energy and not because the timer is still running.
    klatki(70);
    EXPECT_NEAR(zycie(), 0.0, kRegeneracja);
    EXPECT_FALSE(ekran->Start_btn->aktywny);
    p.stopGry();
    klatki(5);
    EXPECT_NEAR(zycie(), 0.0, kRegeneracja) << "a stop while nothing runs sends nothing";
}

TEST_F(PlanszaGra, ClearingDuringTheReturnCancelsItsTweensAndTimers) {
    Plansza& p = graj(0, 1);
    p.startGry();
    klatki(40);
    p.stopGry();
    klatka();  // RESET_DONE: return tweens and the 0.9 s timer start
    ASSERT_TRUE(Plansza::trwaReset);
    p.onReplay();
    // The flag is static, so it would outlive the cancelled return; it has to be cleared together
    // with the tweens that would otherwise have ended it.
    EXPECT_FALSE(Plansza::trwaReset);
    ManagerZyc::instance().life = 0.5;
    ekran->Start_btn->aktywny = false;
    // About 1.17 s, longer than both the 0.8 s return and the 0.9 s timer, so anything left of the
    // old attempt would have run by the time of the checks.
    klatki(70);
    EXPECT_FALSE(ekran->Start_btn->aktywny) << "the old board's timer did not run";
    EXPECT_FLOAT_EQ(p.pilka->x(), 260.0f);
    EXPECT_FLOAT_EQ(p.pilka->y(), 150.0f);
}

TEST_F(PlanszaGra, ClosingTheResultsEarlyEndsTheCountUpAndTheStars) {
    Plansza& p = graj(0, 1);
    ASSERT_EQ(doWygranej(p), kKlatkaWygranej);
    PlanszaWyniki& wyniki = *ekran->planszaWyniki;
    // Three frames after the win the text of the running count still exists, so the overlay is
    // closed in the middle of its animation.
    klatki(3);
    ASSERT_NE(wyniki.punktyTxt, nullptr);
    wyniki.onPokazPlansze();
    EXPECT_EQ(wyniki.punktyTxt, nullptr);
    EXPECT_EQ(game->idEkranu(), Game::WYBORPLANSZY_SCREEN);
    klatki(120);  // under ASan: nothing of the closed overlay or the old board runs
}

// The battery pick-up of a board shown now, or null.
grafiki::Bateria* bateria(const Plansza& p) {
    // A collected pick-up leaves this list, so the battery is found only before it is collected or
    // after a reset or replay has put it back.
    for (PrzeszkodaIkonka* i : p.przeszkodyIkonki)
        if (auto* b = dynamic_cast<grafiki::Bateria*>(i)) return b;
    return nullptr;
}

// Board 3 of set 0 is board 1 with a heart and a battery (at a position no
// 32-bit number holds exactly) about 1 px apart on the ball's way down.
TEST_F(PlanszaGra, PickUpsOnePerFrameAndTheBatteryPaidOnlyOnAWin) {
    uruchom();
    ManagerZyc& zycia = ManagerZyc::instance();
    // Traced through the test: 40, less 1 for the stop, plus 30 for the battery on the win, gives
    // about 69. The last win must leave it there.
    zycia.life = 40.0;
    Plansza& p = graj(0, 3);
    ASSERT_EQ(p.przeszkodyIkonki.size(), 2u);
    const double energia = zycie();
    p.startGry();
    while (p.przeszkodyIkonki.size() == 2) klatka();
    EXPECT_EQ(p.punkty, 500.0) << "the heart, earlier in the list, first";
    klatka();
    EXPECT_EQ(p.punkty, 2500.0) << "the battery in the next frame";
    // The 30 units wait here and are not yet part of the energy. A win pays them out and a stop
    // throws them away.
    EXPECT_EQ(zycia.zebraneZycia, 30.0);

    // A stop drops what the battery would pay and puts the pick-ups back.
    p.stopGry();
    klatki(60);
    EXPECT_EQ(zycia.zebraneZycia, 0.0);
    EXPECT_TRUE(zycia.zebraneBaterie.empty());
    EXPECT_NEAR(zycie(), energia - 1, kRegeneracja);
    EXPECT_EQ(p.przeszkodyIkonki.size(), 2u);

    EXPECT_EQ(doWygranej(p), kKlatkaWygranej);
    // 500 for the heart and 2000 for the battery come on top of the plain win, 5000 in all.
    EXPECT_EQ(p.wynik, 2500 + kWynik);
    EXPECT_NEAR(zycie(), energia - 1 + 30, kRegeneracja) << "the battery paid on the win";
    EXPECT_EQ(zycia.zuzyteBaterie.size(), 1u);

    // Spent for good: shown flat on the replay, and the next win gives its
    // points and no energy.
    ekran->planszaWyniki->onReplay();
    ASSERT_NE(bateria(p), nullptr);
    EXPECT_EQ(bateria(p)->_grafika, "bateria_flat");
    EXPECT_EQ(doWygranej(p), kKlatkaWygranej);
    EXPECT_EQ(p.wynik, 2500 + kWynik);
    EXPECT_NEAR(zycie(), energia - 1 + 30, kRegeneracja);
}

// Stores of earlier runs hold the battery's position as the pick-up held it
// (32 bits, widened) or as the level data gives it: both show it spent.
TEST_F(PlanszaGra, AUsedBatteryFromAnEarlierRunShowsFlat) {
    // The first pair is what 260.3 and 201.7 become when kept in 32 bits and widened again.
    // Comparing such a value with the level data as doubles would find no match, and the spent
    // battery would look fresh.
    for (const auto& [x, y] : {std::pair{260.29998779296875, 201.6999969482422}, std::pair{260.3, 201.7}}) {
        SCOPED_TRACE(x);
        platform::Store& lifes = platform::Store::open("lifes");
        lifes.set("life", 40.0);
        // Stamped with the current time of the test clock, so no time has passed since the save
        // for which energy could be regenerated.
        lifes.set("lifeCzasZapisu", static_cast<double>(clock->wallMillis()));
        lifes.set("zuzyteBaterie", nlohmann::json::array({{{"bateriaPlansza", 3}, {"bateriaSet", 0},
                                                            {"bateriaX", x}, {"bateriaY", y}}}));
        ASSERT_TRUE(lifes.flush());
        // A new run: a new game over the stores as they are.
        if (game) {
            // On the second pass the old game is taken down completely, its worker first and the
            // queued disposals last, before the new run begins.
            game->zatrzymajWorkera();
            game->destroy();
            game = nullptr;
            platform::DisposalQueue::instance().flush();
        }
        restart();
        // The manager is a singleton and survives the game. Unless it forgets its state, the new
        // run would go on with the values in memory instead of reading the batteries written
        // above.
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        uruchom();
        Plansza& p = graj(0, 3);
        ASSERT_NE(bateria(p), nullptr);
        EXPECT_EQ(bateria(p)->_grafika, "bateria_flat");
    }
}

TEST_F(PlanszaGra, TheTroublesHintComesOnTheFifthResetOnceEver) {
    // One round is a start, 3 frames, a stop and the frame in which RESET_DONE arrives. The board
    // is started directly, because the Start button stays off for 0.9 s after a stop.
    auto resety = [this](Plansza& p, int ile) {
        for (int i = 0; i < ile; ++i) {
            p.startGry();
            klatki(3);
            p.stopGry();
            klatka();
        }
    };
    // The number of the board's children serves as the detector: 12 without the hint, 13 with it.
    const int warstw = 12;
    Plansza& pierwsza = graj(0, 1);
    resety(pierwsza, 5);
    EXPECT_EQ(pierwsza.numChildren(), warstw) << "never on a set's first board";

    Plansza& p = graj(0, 3);
    // The five resets on the first board must not carry over; if they did, the hint would appear
    // within these four.
    resety(p, 4);
    EXPECT_EQ(p.numChildren(), warstw);
    resety(p, 1);
    EXPECT_EQ(p.numChildren(), warstw + 1) << "the hint, above every layer";

    Plansza& jeszczeRaz = graj(0, 3);
    resety(jeszczeRaz, 6);
    EXPECT_EQ(jeszczeRaz.numChildren(), warstw) << "shown once ever";
}

// The report methods are called directly, with no attempt running, so each effect can be checked
// by itself.
TEST_F(PlanszaGra, WorkerReportsOnTheBoard) {
    Plansza& p = graj(0, 1);
    Przeszkoda_Widok* rura = p.przeszkody.at(1);
    p.ustawPrzeszkode(77, 1, 2, 3, 1);  // no view: skipped
    p.ustawPrzeszkode(1, 10, 20, 3 * M_PI, 1);
    EXPECT_FLOAT_EQ(rura->x(), 10.0f);
    // 3 pi less one full turn is pi, right at the end of the range, where rounding may give either
    // sign; the check therefore takes the absolute value.
    EXPECT_NEAR(std::abs(rura->rotation()), M_PI, 1e-5) << "rotations are kept within -pi..pi";
    p.zniszczPrzeszkode(1);
    p.zniszczPrzeszkode(1);
    // The element is already destroyed, so this hit must add nothing to the 150 points.
    p.uderzPrzeszkode(1, 60);
    EXPECT_EQ(p.punkty, 150.0) << "a second DESTROYED is ignored";
    EXPECT_EQ(p.przeszkody.count(1), 0u);
    EXPECT_EQ(ManagerPrzeszkod::instance().zniszczone.size(), 1u);
    p.odbijSprezyne(5);  // no force: nothing

    p.resetujPlansze();
    EXPECT_EQ(p.przeszkody.at(1), rura) << "the reset brings the destroyed view back";
    EXPECT_TRUE(ManagerPrzeszkod::instance().zniszczone.empty());
    EXPECT_EQ(p.punkty, 0.0);
}

TEST_F(PlanszaGra, RealThreadRoadIsWonWithTheSameScore) {
    uruchom(platform::Worker::Mode::Thread);
    Plansza& p = graj(0, 1);
    p.startGry();
    // How many frames the win takes depends on thread scheduling, so the test does not check it.
    // The short sleep gives the worker time to answer, and the limit of 3000 keeps a lost answer
    // from hanging the test.
    for (int i = 0; i < 3000 && !Plansza::planszaUkonczona; ++i) {
        klatka();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_TRUE(Plansza::planszaUkonczona);
    EXPECT_EQ(p.wynik, kWynik);
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 2));
}

TEST_F(PlanszaGra, CentringAndTheHoleRadiusByBoardSize) {
    struct Wiersz {
        unsigned set, nr;
        float x, y, tloX, tloY, tloSkalaY;
        bool przesuwanie;
        std::int32_t promien2;
    };
    // A board smaller than the window is centred, (800 - 600) / 2 = 100 and (480 - 400) / 2 = 40,
    // and its background is shifted back and stretched to fill the window. On the 960 high board
    // the background moves a third as far as the board, so it needs 480 + 480 / 3 = 640 of height.
    // 1225 is 35 squared; 1056 is 32.5 squared, cut to an integer.
    const Wiersz tabela[] = {
        {1, 3, 100, 40, -100, -40, 480.0f / 400, false, 1225},  // 600 x 400
        {1, 1, 0, 0, 0, 0, 1.0f, true, 1225},                   // 1600 x 480
        {1, 2, 0, 0, 0, 0, (480 + 480 / 3.0f) / 960, true, 1056},  // 800 x 960, hole scale 0.9
        {1, 4, 0, 0, 0, 0, 1.0f, false, 1225},                  // exactly the window
    };
    uruchom();
    for (const Wiersz& w : tabela) {
        Plansza& p = graj(w.set, w.nr);
        SCOPED_TRACE(testing::Message() << "board " << p.szer << " x " << p.wys);
        EXPECT_FLOAT_EQ(p.x(), w.x);
        EXPECT_FLOAT_EQ(p.y(), w.y);
        EXPECT_FLOAT_EQ(p.warstwaTloPlanszy->x(), w.tloX);
        EXPECT_FLOAT_EQ(p.warstwaTloPlanszy->y(), w.tloY);
        EXPECT_NEAR(p.warstwaTloPlanszy->scaleY(), w.tloSkalaY, 1e-5);
        EXPECT_EQ(p.warstwaPrzeciaganie->childAt(0)->touchable(), w.przesuwanie);
        EXPECT_EQ(p.promienDolka2, w.promien2);
    }
}

TEST_F(PlanszaGra, PanningEasesClampsAndMovesTheBackgroundsSlower) {
    struct Wiersz {
        unsigned nr;
        float dx, dy;
        int klatek;
        float x, y;
    };
    // A drag of 100 sets a target 160 away, and each frame covers a tenth of what remains: -16,
    // then 14.4 more to about -30, then 13 more to about -43. The limits are window size less
    // board size: 800 - 1600 = -800 and 480 - 960 = -480.
    const Wiersz tabela[] = {
        {1, -100, 0, 1, -16, 0},     // 1600 x 480: target -160
        {1, -100, 0, 2, -30, 0},
        {1, -100, 0, 3, -43, 0},
        {1, 100, 0, 5, 0, 0},        // dragged right at the edge: stays
        {1, -1000, 0, 90, -800, 0},  // never past the right edge
        {2, -100, -100, 1, 0, -16},  // 800 x 960 pans only vertically
        {2, 0, -1000, 90, 0, -480},
        {4, -100, -100, 5, 0, 0},    // fits the window: no panning
    };
    uruchom();
    int dotyk = 0;
    for (const Wiersz& w : tabela) {
        Plansza& p = graj(1, w.nr);
        SCOPED_TRACE(testing::Message() << "board " << p.szer << " x " << p.wys << ", drag " << w.dx << ", "
                                        << w.dy << ", " << w.klatek << " frames");
        // The drag is given in board coordinates and converted to stage coordinates, which is what
        // touches use. Both points are taken before the first touch, while the board has not yet
        // moved.
        const platform::Point a = p.localToGlobal({400, 200});
        const platform::Point b = p.localToGlobal({400 + w.dx, 200 + w.dy});
        ++dotyk;
        stage.touch(dotyk, platform::TouchPhase::Began, a);
        stage.touch(dotyk, platform::TouchPhase::Moved, b);
        klatki(w.klatek);
        EXPECT_FLOAT_EQ(p.x(), w.x);
        EXPECT_FLOAT_EQ(p.y(), w.y);
        // The layers are children of the moving board, so an offset of -x / 1.5 leaves them a
        // third of its movement on screen, and -x / 2 leaves half.
        EXPECT_NEAR(p.warstwaTloPlanszy->x(), -w.x / 1.5, 1e-3);
        EXPECT_NEAR(p.warstwaTloPlanszy->y(), -w.y / 1.5, 1e-3);
        EXPECT_NEAR(p.warstwaMid->x(), -w.x / 2, 1e-3);
        EXPECT_NEAR(p.warstwaMid->y(), -w.y / 2, 1e-3);
        stage.touch(dotyk, platform::TouchPhase::Ended, b);
        klatki(31);
        p.wyczyscPlansze();
    }
}

TEST_F(PlanszaGra, CullingHidesPicturesOutsideTheWindowWithParallax) {
    Plansza& p = graj(1, 1);
    ASSERT_EQ(p.grafiki.size(), 2u);
    // Shifting the board by -300 puts the background layer at 300 / 1.5 = 200. A picture that
    // begins exactly on the window's edge counts as outside; one pixel to the left it is shown.
    p.setX(-300.0f);
    p.odswiezWidocznosc();
    // The "tlo" layer stands at +200: 800 + 300 - 200 is the window's right edge.
    EXPECT_FALSE(p.grafiki[0]->visible()) << "x 900";
    EXPECT_TRUE(p.grafiki[1]->visible()) << "x 899";
}

TEST_F(PlanszaGra, PlacedForcesTakeTheSmallestFreeIdAndLandInBoardCoordinates) {
    rodzaje::zarejestruj();
    const std::string pole = rodzaje::POLE;
    // A view is registered under the name of its kind followed by "_Widok", while dodajSile below
    // is given the bare name of the kind.
    RejestrWidokow::instance().sily.zarejestruj(pole + "_Widok",
                                                [](std::uint32_t id) { return std::make_unique<Sila_Widok>(id); });
    Plansza& p = graj(1, 1);
    EXPECT_EQ(p.pierwszaSila(), nullptr);
    for (int i = 0; i < 3; ++i) p.dodajSile(pole, 100, 100);
    ASSERT_EQ(p.postawioneSily.size(), 3u);
    EXPECT_EQ(p.pierwszaSila()->id, 0u);
    Sila_Widok* b = p.znajdzSile(1);
    ASSERT_NE(b, nullptr);
    // The selection is a static pointer with the id kept beside it, and both are set here by hand.
    // Removing the force must clear the pointer, or it would be left pointing at a view the board
    // no longer holds.
    Plansza::wybranaSila = b;
    Plansza::idWybranejSily = b->id;
    p.usunSile();
    EXPECT_EQ(Plansza::wybranaSila, nullptr);
    EXPECT_EQ(p.znajdzSile(1), nullptr);
    p.usunSile();  // nothing selected: nothing happens
    EXPECT_EQ(p.postawioneSily.size(), 2u);

    p.setX(-300.0f);
    p.dodajSile(pole, 100, 100);
    // With ids 0 and 2 in use, the gap at 1 is filled before 3 is taken. The new force still goes
    // to the end of the list, so order in the list is not order of id.
    EXPECT_EQ(p.postawioneSily.back()->id, 1u);
    // The position is given in window coordinates: 100 in a window whose board stands at -300 is
    // 400 on the board.
    EXPECT_FLOAT_EQ(p.postawioneSily.back()->x(), 400.0f);
    EXPECT_EQ(p.postawioneSily.back()->nazwaKlasy, pole);

    p.wyczyscPlansze();
    EXPECT_TRUE(p.postawioneSily.empty());
    p.dodajSile(pole, 100, 100);
    EXPECT_EQ(p.postawioneSily.back()->id, 0u);
}

TEST(PlanszaWynik, ScoreAndStarsAtTheRatioBoundaries) {
    struct Wiersz {
        double punkty, monety, zReklam, wynikMax;
        std::int32_t wynik;
        unsigned gwiazdki;
    };
    // The score is the points, plus 1000 for a coin not covered by adverts, plus 500, cut to an
    // integer. Three advert coins against one collected give 0 and not a deduction. A limit must
    // be passed, not just reached: 1300 / 2000 is exactly 0.65 and stays at one star, while 1301
    // earns two.
    const Wiersz tabela[] = {
        {0, 2, 0, 1000, 2500, 3},       // ratio 2.5
        {650, 0, 0, 5000, 1150, 1},     // 0.23
        {0, 1, 3, 1000, 500, 1},        // advert coins give no bonus
        {800, 0, 0, 2000, 1300, 1},     // exactly 0.65
        {801, 0, 0, 2000, 1301, 2},     // just above 0.65
        {1200, 0, 0, 2000, 1700, 2},    // exactly 0.85
        {1201, 0, 0, 2000, 1701, 3},    // just above 0.85
        {0, 0, 0, 0, 500, 3},           // no reference score
        {150.7, 0, 0, 1000, 650, 1},    // cut to an integer
    };
    for (const Wiersz& w : tabela) {
        const std::int32_t wynik = Punktacja::wynik(w.punkty, w.monety, w.zReklam);
        EXPECT_EQ(wynik, w.wynik) << w.punkty << " points, " << w.monety << " coins";
        EXPECT_EQ(Punktacja::gwiazdki(wynik, w.wynikMax), w.gwiazdki) << wynik << " of " << w.wynikMax;
    }
}

TEST(PlanszaWynik, ReturnTakesTheShortWay) {
    const double d = M_PI / 180;
    // Going straight from 170 to -170 degrees would turn the view 340 degrees back. The target
    // becomes 190 instead, a turn of 20, so the returned angle may lie outside -pi..pi.
    EXPECT_NEAR(Plansza::katPowrotu(170 * d, -170 * d), -170 * d + 2 * M_PI, 1e-9);
    EXPECT_NEAR(Plansza::katPowrotu(-170 * d, 170 * d), 170 * d - 2 * M_PI, 1e-9);
    EXPECT_NEAR(Plansza::katPowrotu(90 * d, 0), 0, 1e-9);
    // 350 degrees is first brought to -10, so the way back to 0 is a turn of 10 degrees and the
    // target needs no correction.
    EXPECT_NEAR(Plansza::katPowrotu(Plansza::normalizujKat(350 * d), 0), 0, 1e-9);
}

}  // namespace
