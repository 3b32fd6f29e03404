#pragma once

#include <cstdint>
#include <string>

class Plansza;

// The poses of a board's elements as its views show them, hashed: the id,
// x, y and rotation of every element of the table, in id order, FNV-1a over
// their bits. Two runs that end with the same hash ended in the same state.
class BoardState {
public:
    static std::uint64_t hash(const Plansza& plansza);
    // 16 lower-case hex digits.
    static std::string text(std::uint64_t hash);
};
