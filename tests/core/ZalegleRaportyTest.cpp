// Reports of steps the worker answers late, after the attempt or the build
// they belong to is over, through the real game, link and worker thread.

#include "core/Game.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Fizyka.h"
#include "elementy/Sila_Widok.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "interfaces/IOdbijajacaSila.h"
#include "interfaces/IWlascicielLin.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerZyc.h"
#include "platform/physics/Space.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "ui/StartButton.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

// Holds the worker thread inside a step until the test lets it through.
class Zapora {
public:
    // From now on every step waits for a pass.
    void zamknij() {
        std::lock_guard lock(mutex_);
        zamknieta_ = true;
        przepustki_ = 0;
    }
    void otworz() {
        std::lock_guard lock(mutex_);
        zamknieta_ = false;
        zmiana_.notify_all();
    }
    void przepusc(int ile) {
        std::lock_guard lock(mutex_);
        przepustki_ += ile;
        zmiana_.notify_all();
    }
    // True once the worker waits in a later step with no pass left: every
    // step let through has sent all it had to send.
    bool czekajNaWorkera() {
        std::unique_lock lock(mutex_);
        return zmiana_.wait_for(lock, std::chrono::seconds(20), [this] { return czeka_ && przepustki_ == 0; });
    }
    // Worker side.
    void przejdz() {
        std::unique_lock lock(mutex_);
        czeka_ = true;
        zmiana_.notify_all();
        zmiana_.wait(lock, [this] { return !zamknieta_ || przepustki_ > 0; });
        if (zamknieta_) --przepustki_;
        czeka_ = false;
    }

    // Every step let through reports a hit on the valve, a broken joint of
    // it, a bounce of force 0 and the valve's destruction.
    std::atomic<bool> zglaszaj{false};
    // The next step let through fails.
    std::atomic<bool> zepsuj{false};

private:
    std::mutex mutex_;
    std::condition_variable zmiana_;
    bool zamknieta_ = false;
    int przepustki_ = 0;
    bool czeka_ = false;
};

Zapora& zapora() {
    static Zapora z;
    return z;
}

const std::string ZAWOR = "com.zembrikon.elementy.test::Zawor";
const std::string ODBIJACZ = "com.zembrikon.elementy.sily.TestOdbijacz";
constexpr int kIdZaworu = 7;

// A kinematic box out of the ball's way, updated in every step's positions
// pass, where it waits at the gate and sends what the test asks for.
class ZaworFizyka : public Przeszkoda_Fizyka {
public:
    ZaworFizyka(platform::physics::Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int,
                int)
        : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 20;
        wys = 20;
        polygony = {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
        typ = "przeszkoda-dynamiczna";
        wysrodkujPolygony();
        utworzCialo(platform::physics::BodyType::Kinematic);
    }
    void update() override {
        zapora().przejdz();
        if (zapora().zepsuj.exchange(false)) throw std::runtime_error("step failed");
        if (!zapora().zglaszaj) return;
        const double ja = id;
        simulationWorker->sendToMain(MessageType::HIT, {ja, 60});
        simulationWorker->sendToMain(MessageType::JOINT_BROKEN, {ja, 1, 2});
        simulationWorker->sendToMain(MessageType::SPRING_BOUNCE, {0});
        simulationWorker->sendToMain(MessageType::DESTROYED, {ja});
    }
};

class ZaworWidok : public Przeszkoda_Widok, public IWlascicielLin {
public:
    ZaworWidok(std::int32_t id, double x, double y, double r, double s, std::uint32_t, std::int32_t)
        : Przeszkoda_Widok(id, x, y, r, s) {
        typ = "przeszkoda-dynamiczna";
    }
    void takeHit(double) override { ++uderzenia; }
    void usunJointsa(int, int) override { ++pekniecia; }
    std::vector<Lina_Widok*> linyWlasciciela() const override { return {}; }
    int uderzenia = 0;
    int pekniecia = 0;
};

// A force view that counts its bounces; its physics half has no shapes.
class OdbijaczWidok : public Sila_Widok, public IOdbijajacaSila {
public:
    using Sila_Widok::Sila_Widok;
    void odbij() override { ++odbicia; }
    int odbicia = 0;
};

class ZalegleRaportyRealThread : public testsupport::GameOnStage {
protected:
    void SetUp() override {
        GameOnStage::SetUp();
        RejestrFizyki::instance().przeszkody.zarejestruj(ZAWOR + "_Fizyka", RejestrFizyki::przeszkoda<ZaworFizyka>());
        RejestrWidokow::instance().przeszkody.zarejestruj(ZAWOR + "_Widok", RejestrWidokow::przeszkoda<ZaworWidok>());
        RejestrFizyki::instance().sily.zarejestruj(ODBIJACZ + "_Fizyka", RejestrFizyki::sila<Sila_Fizyka>());
        RejestrWidokow::instance().sily.zarejestruj(ODBIJACZ + "_Widok", RejestrWidokow::sila<OdbijaczWidok>());
        zapora().otworz();
        zapora().zglaszaj = false;
        zapora().zepsuj = false;
        startGame("plansza.xml", platform::Worker::Mode::Thread);
        if (HasFatalFailure()) return;
        // Set 0: board 1 is won by the ball alone (a pipe into the hole), 2 is
        // empty, 3 is board 1 again with two pick-ups. Each gets the valve.
        for (unsigned nr = 1; nr <= 3; ++nr) {
            DanePrzeszkody zawor;
            zawor.klasa = ZAWOR;
            zawor.id = kIdZaworu;
            zawor.posX = 40;
            zawor.posY = 40;
            zawor.skala = 1;
            zawor.warstwa = 1;
            ManagerPlansz::dane(0, nr)->przeszkody.push_back(zawor);
        }
    }
    void TearDown() override {
        zapora().otworz();  // the worker must get out to be joined
        GameOnStage::TearDown();
    }

    Plansza& graj(unsigned nr) {
        game->zmienEkran(Game::PLAY_SCREEN);
        ekran = dynamic_cast<PlayScreen*>(game->aktualnyEkran());
        ekran->planszaGry->wczytajPlansze(0, nr);
        return przygotuj(*ekran->planszaGry);
    }
    Plansza& przygotuj(Plansza& p) {
        p.dodajSile(ODBIJACZ, 700, 60);
        return p;
    }
    WorkerKomunikator& link() { return *game->workerKomunikator(); }
    ZaworWidok* zawor(Plansza& p) {
        auto it = p.przeszkody.find(kIdZaworu);
        return it == p.przeszkody.end() ? nullptr : dynamic_cast<ZaworWidok*>(it->second);
    }
    int odbicia(Plansza& p) { return dynamic_cast<OdbijaczWidok&>(*p.znajdzSile(0)).odbicia; }

    // Starts an attempt and plays it with the worker `opoznienie` (at least
    // 1) steps behind: after each frame it has answered every step but the
    // last `opoznienie`. Stops when the board is won or after `klatek` frames.
    void grajZOpoznieniem(Plansza& p, int opoznienie, int klatek) {
        zapora().zamknij();
        p.startGry();
        for (int i = 1; i <= klatek; ++i) {
            klatka();
            if (Plansza::planszaUkonczona) return;
            if (i > opoznienie) {
                zapora().przepusc(1);
                ASSERT_TRUE(zapora().czekajNaWorkera());
            }
        }
    }
    // The worker catches up with everything sent; the next frame takes it all in.
    void dogon() {
        zapora().otworz();
        link().czekajNaWorkera();
        klatka();
    }
    // Everything the stale reports would have changed on a freshly loaded board.
    void oczekujNietknietej(Plansza& p) {
        ASSERT_NE(p.pilka, nullptr);
        EXPECT_FLOAT_EQ(p.pilka->x(), static_cast<float>(p.startPilki.x)) << "the ball never left its start";
        EXPECT_FLOAT_EQ(p.pilka->y(), static_cast<float>(p.startPilki.y));
        ASSERT_NE(zawor(p), nullptr) << "nothing destroyed";
        EXPECT_EQ(zawor(p)->uderzenia, 0);
        EXPECT_EQ(zawor(p)->pekniecia, 0);
        EXPECT_EQ(odbicia(p), 0);
        EXPECT_EQ(p.punkty, 0.0);
        EXPECT_FALSE(Plansza::planszaUkonczona);
    }
    // The first frames of a new attempt in step with the worker: its own
    // reports are applied from the first step on.
    void oczekujBiezacych(Plansza& p) {
        const float y = p.pilka->y();
        ZaworWidok* widok = zawor(p);
        p.startGry();
        klatka();
        EXPECT_FALSE(Plansza::planszaUkonczona) << "not won before the first step of this attempt";
        link().czekajNaWorkera();
        klatka();
        EXPECT_GT(p.pilka->y(), y) << "the first frame of the attempt moved the ball";
        EXPECT_EQ(widok->uderzenia, 1);
        EXPECT_EQ(widok->pekniecia, 1);
        EXPECT_EQ(odbicia(p), 1);
        EXPECT_EQ(zawor(p), nullptr) << "destroyed";
        EXPECT_EQ(p.punkty, 150.0);
    }

    PlayScreen* ekran = nullptr;
};

// The worker is three steps behind when the ball reaches the hole. The steps
// still on their way, one of them failing, are answered after the win and
// after Replay or Next has built the board again: none of their reports
// reaches a board, and the new attempt's own reports do from its first step.
TEST_F(ZalegleRaportyRealThread, StepsOwedAtTheWinNeverReachTheReplayedBoard) {
    Plansza& p = graj(1);
    grajZOpoznieniem(p, 3, 600);
    ASSERT_TRUE(Plansza::planszaUkonczona);
    ASSERT_EQ(p.wynik, 2500);
    ZaworWidok* widok = zawor(p);
    ASSERT_NE(widok, nullptr);

    // Under the results: the ball stays where the winning frame left it.
    const float x = p.pilka->x(), y = p.pilka->y();
    zapora().zglaszaj = true;
    zapora().przepusc(1);
    ASSERT_TRUE(zapora().czekajNaWorkera());
    klatka();
    EXPECT_EQ(p.pilka->x(), x);
    EXPECT_EQ(p.pilka->y(), y);
    EXPECT_EQ(zawor(p), widok);
    EXPECT_EQ(widok->uderzenia + widok->pekniecia + odbicia(p), 0);
    EXPECT_EQ(p.punkty, 0.0);

    // Replay while two steps are still owed; the first of them fails.
    p.onReplay();
    przygotuj(p);
    const int bledy = link().liczbaBledow();
    zapora().zepsuj = true;
    dogon();
    EXPECT_EQ(link().liczbaBledow(), bledy + 1);
    oczekujNietknietej(p);

    oczekujBiezacych(p);
    zapora().zglaszaj = false;
    for (int i = 0; i < 600 && !Plansza::planszaUkonczona; ++i) {
        link().czekajNaWorkera();
        klatka();
    }
    ASSERT_TRUE(Plansza::planszaUkonczona);
    EXPECT_EQ(p.wynik, 2500 + 150) << "the same road, and the valve destroyed in this attempt";
}

TEST_F(ZalegleRaportyRealThread, StepsOwedAtTheWinNeverReachTheNextBoard) {
    Plansza& p = graj(1);
    grajZOpoznieniem(p, 3, 600);
    ASSERT_TRUE(Plansza::planszaUkonczona);
    zapora().zglaszaj = true;
    p.onNext();
    ASSERT_EQ(p.nrPlanszy, 2u);
    przygotuj(p);
    dogon();
    oczekujNietknietej(p);
    oczekujBiezacych(p);
}

// A stop while the worker is behind, then the board is left and another one
// opened before the worker catches up: neither the old steps nor the old
// RESET_DONE reach the new board, which keeps its energy and its Start.
TEST_F(ZalegleRaportyRealThread, AStopOwedToALeftBoardNeverReachesTheNextOne) {
    Plansza& stara = graj(1);
    grajZOpoznieniem(stara, 3, 20);
    ASSERT_FALSE(Plansza::planszaUkonczona);
    stara.stopGry();
    zapora().zglaszaj = true;
    game->zmienEkran(Game::WYBORPLANSZY_SCREEN);
    klatka();
    const double energia = ManagerZyc::instance().ileZyc();
    Plansza& p = graj(3);
    dogon();
    oczekujNietknietej(p);
    EXPECT_EQ(p.liczbaProb, 0) << "no stop was counted on this board";
    EXPECT_NEAR(ManagerZyc::instance().ileZyc(), energia, 0.02) << "nor charged";
    EXPECT_TRUE(ekran->Start_btn->aktywny);
    EXPECT_TRUE(ekran->Start_btn->visible());
    oczekujBiezacych(p);

    // This board's own stop is still answered and charged.
    p.stopGry();
    link().czekajNaWorkera();
    klatka();
    EXPECT_EQ(p.liczbaProb, 1);
    EXPECT_NEAR(ManagerZyc::instance().ileZyc(), energia - 1, 0.02);
}

}  // namespace
