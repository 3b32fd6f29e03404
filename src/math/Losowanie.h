#pragma once

#include <cstdint>
#include <random>

// Uniform reals in [0, 1) from a fixed seed, so that a run draws the same
// numbers every time.
class Losowanie {
public:
    explicit Losowanie(std::uint32_t ziarno = 0x5eed) : generator_(ziarno) {}
    double operator()() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937 generator_;
};
