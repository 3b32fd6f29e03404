/*
 * Drives a small board through the real worker thread and checks what comes back. Messages go out
 * through wyslij and wyslijRekord, while reports reach the Plansza receiver when the test calls
 * odbierzWiadomosci, directly or inside pompuj. The receiver must be registered before the board
 * is built and must outlive the link, so it is declared outside the link's block.
 */
#include "RodzajeTestowe.h"

#include "core/WorkerKomunikator.h"
#include "interfaces/IOdbiorcaWorkera.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace {

// Keeps the last reported height per id and counts callbacks. The counters are neither atomic nor
// locked, so they rely on callbacks running on the test's own thread.
struct Plansza : IOdbiorcaWorkera {
    std::map<int, double> y;
    int ramki = 0;
    int uderzenia = 0;
    int resety = 0;
    void ustawPrzeszkode(int id, double, double py, double, double) override { y[id] = py; }
    void ustawPredkoscPilki(double, double) override {}
    void odswiezPrzeszkody() override { ++ramki; }
    void zniszczPrzeszkode(int) override {}
    void uderzPrzeszkode(int, double) override { ++uderzenia; }
    void usunJointsa(int, int, int) override {}
    void odbijSprezyne(int) override {}
    void resetujPlansze() override { ++resety; }
    std::string nazwa() const override { return "set 0 board 1"; }
};

template <class Done>
bool pompuj(WorkerKomunikator& link, Done done) {
    // The limit turns a lost report into a failed assertion instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        link.odbierzWiadomosci();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace

// A board built on the main side steps, reports and resets through the real
// worker thread; the link is stopped and joined at the end.
TEST(WorkerKomunikatorRealThread, BoardStepsReportsAndResetsThroughTheThread) {
    rodzaje::zarejestruj();
    Plansza plansza;
    {
        WorkerKomunikator link;
        link.ustawPlansze(&plansza);
        link.wyslij(MessageType::BOARD_HEIGHT, {480});
        Rekordy::zapiszPrzeszkody(link.positionBytes(),
                                  std::vector{rodzaje::rekord(0, rodzaje::PILKA, 300, 200),
                                              rodzaje::rekord(5, rodzaje::BLOK, 300, 400),
                                              rodzaje::rekord(1, rodzaje::SKRZYNKA, 360, 100)});
        link.wyslijRekord(MessageType::BUILD_BOARD);
        // The force goes through the same positionBytes buffer as the board, so the board record
        // has to be sent before this write.
        Rekordy::zapiszSile(link.positionBytes(), 1, rodzaje::SPREZYNA, 500, 300);
        link.wyslijRekord(MessageType::ADD_FORCE);
        link.wyslij(MessageType::START);
        for (int i = 0; i < 90; ++i) {
            link.wyslij(MessageType::STEP);  // without waiting, as every frame does
            link.odbierzWiadomosci();
        }
        ASSERT_TRUE(pompuj(link, [&] { return plansza.ramki == 90; }));
        // The ball starts at 200 and the block sits at 400, so y grows downwards. An id never
        // reported would read as 0 and fail here.
        EXPECT_GT(plansza.y[0], 300);  // fell onto the block
        EXPECT_GE(plansza.uderzenia, 1);
        link.wyslij(MessageType::RESET);
        link.wyslij(MessageType::STEP);
        // 90 earlier frames plus one step give 91; the reset itself must not count as a frame.
        ASSERT_TRUE(pompuj(link, [&] { return plansza.resety == 1 && plansza.ramki == 91; }));
        EXPECT_NEAR(plansza.y[0], 200, 1.0);  // one step after the start pose
        link.ustawPlansze(nullptr);
        link.wyslij(MessageType::STEP);  // its report finds no board
    }
    EXPECT_EQ(plansza.ramki, 91);
}
