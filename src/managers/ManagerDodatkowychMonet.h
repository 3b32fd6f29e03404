#pragma once

#include <map>
#include <string>

// Coins earned from rewarded adverts, per board number (every set shares one
// entry per number), kept in the store "dodatkoweMonety".
class ManagerDodatkowychMonet {
public:
    static constexpr const char* STORE = "dodatkoweMonety";

    static ManagerDodatkowychMonet& instance();

    // Opens the store; once, when the game starts.
    void wczytaj();

    // 0 when none is stored.
    unsigned ileMonet(unsigned nrPlanszy);
    // Replaces the stored value and writes the store.
    void ustawMonety(unsigned nrPlanszy, unsigned ile);

private:
    ManagerDodatkowychMonet() = default;
    static std::string klucz(unsigned nrPlanszy) { return std::to_string(nrPlanszy); }
};
