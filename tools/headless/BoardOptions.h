#pragma once

#include "headless/HeadlessDriver.h"

#include <functional>

class Game;

// Playing a board from the command line: --play SET BOARD does what a level
// button does once the game has started and loaded the energy (about one
// second in), --start F taps Start at frame F (or, while the first board's
// tutorial hides it, as soon as it is shown),
// --until-won MAXFRAMES ends the run on the frame the board is won (at most
// MAXFRAMES frames). Report fields: won, score, stars, attempts, worker_errors,
// state_hash (BoardState.h: the element poses when the run ends),
// joints_broken (the JOINT_BROKEN reports the board received) and
// joint_stretch_px_max (the most by which a rope or chain joint, as its
// connector shows it after a frame of an attempt, was longer than it may be;
// a joint that broke is off the rope from the frame of its report on).
class BoardOptions {
public:
    BoardOptions(HeadlessDriver& driver, std::function<Game*()> game);

private:
    void everyFrame(platform::Application& app);
    void measureRopes();
    Game* game() const { return game_ ? game_() : nullptr; }

    HeadlessDriver& driver_;
    std::function<Game*()> game_;
    long set_ = -1, board_ = -1;
    bool played_ = false;
    bool untilWon_ = false;
    double stretchMax_ = 0.0;
};
