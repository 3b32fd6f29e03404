#pragma once

#include "headless/HeadlessDriver.h"

#include <functional>

class Game;

// A long run of attempts on the board that --play loads:
// --attempts N FRAMES starts an attempt as soon as Start is usable, stops it
// after FRAMES frames with the pause button, and ends the run after N
// attempts. Energy is topped up before each start, as a rewarded advert
// would. Report fields: attempts_done, and peak_rss_kb_start, the peak
// resident size once the first ten attempts (or all, if fewer) are done.
class SoakOptions {
public:
    SoakOptions(HeadlessDriver& driver, std::function<Game*()> game);

private:
    void everyFrame(platform::Application& app);
    Game* game() const { return game_ ? game_() : nullptr; }

    HeadlessDriver& driver_;
    std::function<Game*()> game_;
    long attempts_ = 0, runFrames_ = 0;
    long done_ = 0, running_ = 0;
    long peakAtStart_ = 0;
};
