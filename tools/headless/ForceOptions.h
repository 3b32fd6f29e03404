#pragma once

#include "headless/HeadlessDriver.h"

#include <functional>

class Game;

// --force F CLASS X Y ROT: from frame F on, buys the shop's force CLASS
// (short or full name), drops it on board point (X, Y) and, when ROT is not
// 0, turns it by ROT radians with the rotation ring, all through the touch
// path (GraczSil.h; the move takes GraczSil::KLATKI frames). Repeatable.
class ForceOptions {
public:
    ForceOptions(HeadlessDriver& driver, std::function<Game*()> game);

private:
    HeadlessDriver& driver_;
    std::function<Game*()> game_;
};
