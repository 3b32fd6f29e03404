#pragma once

#include "math/Wek2.h"

#include <vector>

// What both halves of the hook agree on: its hook points (the two lower
// ones for the beams, the top one for its chain), the one point its partner
// keeps once the hook hangs from it, and which points the chain joins.
class Hak {
public:
    static inline const std::vector<Wek2> PUNKTY = {Wek2(-4, 17), Wek2(-1, 17), Wek2(0, -16)};
    static inline const std::vector<Wek2> PUNKTY_PARTNERA = {Wek2(2.5, 14)};
    static constexpr unsigned ZACZEP_LANCUCHA = 2;  // the hook's top
    static constexpr unsigned ZACZEP_PARTNERA = 0;
};
