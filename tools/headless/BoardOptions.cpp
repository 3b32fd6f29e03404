/*
 * Gives the headless driver options for playing a board, and report fields about the result. The
 * constructor only registers callbacks: option handlers check and store their values, and the
 * frame callbacks act on them later. The win check of --until-won sits in the listener that --play
 * installs. Callbacks hold this, so the object must stay alive for as long as the driver or the
 * stage can call them.
 */
#include "headless/BoardOptions.h"

#include "headless/BoardState.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lina_Widok.h"
#include "interfaces/IWlascicielLin.h"
#include "headless/GraczSil.h"
#include "managers/ManagerPlansz.h"
#include "screens/PlayScreen.h"

#include <algorithm>
#include <cstdio>

namespace {

// Gives null when there is no game or another screen is showing. The board is looked up afresh at
// each use instead of being stored, because the screen can change between frames; callers must
// test the result.
Plansza* boardOf(Game* game) {
    auto* screen = game ? dynamic_cast<PlayScreen*>(game->aktualnyEkran()) : nullptr;
    return screen ? screen->planszaGry : nullptr;
}

}  // namespace

BoardOptions::BoardOptions(HeadlessDriver& driver, std::function<Game*()> gra)
    : driver_(driver), game_(std::move(gra)) {
    // A handler returns an error text, or an empty string once the values are accepted. The lower
    // limits matter later, when everyFrame casts both numbers to unsigned.
    driver_.addOption("play", 2, "SET BOARD", [this](const HeadlessDriver::Args& a) -> std::string {
        if (!HeadlessDriver::toLong(a[0], set_) || set_ < 0 || !HeadlessDriver::toLong(a[1], board_) || board_ < 1)
            return "--play needs a set from 0 and a board from 1";
        driver_.at(1, [this](platform::Application& app) { everyFrame(app); });
        return {};
    });
    driver_.addOption("start", 1, "F", [this](const HeadlessDriver::Args& a) -> std::string {
        long frame = 0;
        if (!HeadlessDriver::toLong(a[0], frame) || frame < 1) return "--start needs a frame from 1";
        // A tap on the button; while it is hidden (the first board's tutorial
        // shows it at its last step) the tap waits for it.
        driver_.at(frame, [this](platform::Application& app) {
            // done lives in the listener itself and is mutable, so it carries over from frame to
            // frame. The listener stays registered after a successful tap but then does nothing.
            auto tap = [this, &app, done = false](platform::Event&) mutable {
                Game* g = game();
                auto* screen = g ? dynamic_cast<PlayScreen*>(g->aktualnyEkran()) : nullptr;
                if (!done && screen) done = GraczSil::stuknijStart(app.stage(), *screen);
            };
            app.stage().addEventListener(platform::events::enterFrame, tap);
        });
        return {};
    });
    driver_.addOption("until-won", 1, "MAXFRAMES", [this](const HeadlessDriver::Args& a) -> std::string {
        long frames = 0;
        if (!HeadlessDriver::toLong(a[0], frames) || frames < 1) return "--until-won needs a frame count from 1";
        // The frame count is the upper limit of the run; a won board ends it sooner.
        driver_.setFrames(frames);
        untilWon_ = true;
        return {};
    });
    driver_.setReportField("won", [] { return Plansza::planszaUkonczona; });
    driver_.setReportField("score", [this]() -> nlohmann::json {
        Plansza* board = boardOf(game());
        // Score and stars stay null until the board is won, so a report cannot show an unfinished
        // result as a final one.
        if (!board || !Plansza::planszaUkonczona) return nullptr;
        return board->wynik;
    });
    driver_.setReportField("stars", [this]() -> nlohmann::json {
        Plansza* board = boardOf(game());
        if (!board || !Plansza::planszaUkonczona) return nullptr;
        return board->gwiazdki;
    });
    driver_.setReportField("attempts", [this]() -> nlohmann::json {
        Plansza* board = boardOf(game());
        return board ? board->liczbaPodejsc : 0u;
    });
    driver_.setReportField("state_hash", [this]() -> nlohmann::json {
        Plansza* board = boardOf(game());
        // The hash needs a board with its dane present; without either the field is null.
        if (!board || !board->dane) return nullptr;
        return BoardState::text(BoardState::hash(*board));
    });
    driver_.setReportField("worker_errors", [this]() -> nlohmann::json {
        Game* g = game();
        // With no game or no worker communicator the count is 0, not null.
        return g && g->workerKomunikator() ? g->workerKomunikator()->liczbaBledow() : 0;
    });
    driver_.setReportField("joints_broken", [this]() -> nlohmann::json {
        Game* g = game();
        return g && g->workerKomunikator() ? g->workerKomunikator()->liczbaZerwan() : 0;
    });
    driver_.setReportField("joint_stretch_px_max", [this] { return stretchMax_; });
    // Measured after every frame because the report shows the largest stretch of the run, which a
    // single reading at the end would miss.
    driver_.afterEachFrame([this] { measureRopes(); });
}

void BoardOptions::measureRopes() {
    Plansza* board = boardOf(game());
    if (!board || !Plansza::graTrwa) return;
    for (const auto& [id, view] : board->przeszkody) {
        // Only obstacles that also implement IWlascicielLin have ropes to measure; for the others
        // the cast gives null and they are passed over.
        if (const auto* owner = dynamic_cast<const IWlascicielLin*>(view)) {
            // The maximum only grows: stretches of 3, 7 and 5 leave 7.
            for (const Lina_Widok* rope : owner->linyWlasciciela()) stretchMax_ = std::max(stretchMax_, rope->rozciagniecie());
        }
    }
}

void BoardOptions::everyFrame(platform::Application& app) {
    app.stage().addEventListener(platform::events::enterFrame, [this, &app](platform::Event&) {
        Game* g = game();
        // With no game yet this frame is skipped and the next one tries again.
        if (!g) return;
        // As a player would: once the game has started and loaded the energy.
        if (!played_ && Game::graUruchomiona && g->uslugiUruchomione()) {
            // Set before the board is checked, so the attempt is made once, and a closed board is
            // not reported again on each frame.
            played_ = true;
            const auto set = static_cast<unsigned>(set_), board = static_cast<unsigned>(board_);
            // Only open boards have a level button.
            if (!ManagerPlansz::czyDostepna(set, board)) {
                std::fprintf(stderr, "gizmaro-headless: --play: %s is not open\n",
                             ManagerPlansz::nazwaPlanszy(set, board).c_str());
                driver_.fail(2);
                return;
            }
            // Assigned before the screen change, so code that runs during the change already finds
            // the chosen set.
            Game::_set = set;
            g->zmienEkran(Game::PLAY_SCREEN);
            // The board belongs to the play screen, so it can be looked up only after the change.
            if (Plansza* p = boardOf(g)) p->wczytajPlansze(set, board);
        }
        // Stands outside the block above because it has to be tested on every frame, not just on
        // the one that opens the board.
        if (untilWon_ && Plansza::planszaUkonczona) app.quit();
    });
}
