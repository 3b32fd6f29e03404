/*
 * Folds the bit patterns of the elements' poses into one 64-bit number and prints it as
 * fixed-width hex.
 */
#include "headless/BoardState.h"

#include "core/Plansza.h"
#include "elementy/Przeszkoda_Widok.h"

#include <bit>
#include <cstdio>

namespace {

constexpr std::uint64_t kStart = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

// Shifting takes v low byte first, so the result does not depend on the machine's byte order.
void dodaj(std::uint64_t& h, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xFFu;
        h *= kPrime;
    }
}

}  // namespace

std::uint64_t BoardState::hash(const Plansza& plansza) {
    std::uint64_t h = kStart;
    for (const auto& [id, w] : plansza.przeszkody) {
        dodaj(h, static_cast<std::uint32_t>(id));
        // Bits are compared, not values: 0.0 and -0.0 hash differently.
        dodaj(h, std::bit_cast<std::uint32_t>(w->x()));
        dodaj(h, std::bit_cast<std::uint32_t>(w->y()));
        dodaj(h, std::bit_cast<std::uint32_t>(w->rotation()));
    }
    return h;
}

std::string BoardState::text(std::uint64_t hash) {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(hash));
    return s;
}
