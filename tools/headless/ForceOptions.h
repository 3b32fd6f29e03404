#pragma once

#include "headless/HeadlessDriver.h"

#include <functional>
#include <string>
#include <vector>

class Game;

// --force F CLASS X Y ROT: buys the shop's force CLASS (short or full name),
// drops it on board point (X, Y) and, when ROT is not 0, turns it by ROT
// radians with the rotation ring, all through the touch path (GraczSil.h).
// A move begins at frame F or, when the board is not loaded yet, as soon as
// it is, after any Next button of the first board's tutorial; repeated
// options move one force after another, each taking GraczSil::KLATKI frames.
// A move that cannot go on is reported on stderr and dropped.
class ForceOptions {
public:
    ForceOptions(HeadlessDriver& driver, std::function<Game*()> game);

private:
    struct Ruch {
        long klatka;
        std::string klasa;
        float x, y, rot;
    };
    void klatka(platform::Application& app);

    HeadlessDriver& driver_;
    std::function<Game*()> game_;
    std::vector<Ruch> ruchy_;
    std::size_t biezacy_ = 0;
    long krok_ = 0;
    long nrKlatki_ = 0;
};
