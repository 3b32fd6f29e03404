#pragma once

class Plansza;

// The hint for a player stuck on a board, in its least form: counts the
// resets of the current board; shown on the fifth, once ever (store
// "troublesWindow").
class TroublesWindow {
public:
    static constexpr unsigned kProg = 5;

    static TroublesWindow& instance();

    void wlacz(Plansza& plansza);

    unsigned licznikProb = 0;

private:
    TroublesWindow() = default;
};
