#pragma once

#include "math/Wek2.h"

// What both halves of the hung cloud agree on: the two points of the cloud
// (from its picture's centre) that its lines hold at fixed distances from
// its partner's hook point 0.
class Chmura_podZaczep_1 {
public:
    static constexpr Wek2 P1{-52, 14};
    static constexpr Wek2 P2{48, 14};
    static constexpr unsigned ZACZEP_PARTNERA = 0;
};
