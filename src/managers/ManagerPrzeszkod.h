#pragma once

#include <deque>

class Przeszkoda_Widok;

// The element views destroyed during the current attempt, in the order they
// went. The board fills it on DESTROYED and empties it on a reset or a load;
// it holds the views, it does not own them (they stay children of the
// board's element layer). Main thread only.
class ManagerPrzeszkod {
public:
    static ManagerPrzeszkod& instance();

    void oddaj(Przeszkoda_Widok* widok) { zniszczone.push_back(widok); }
    // The first view, or null when none is left.
    Przeszkoda_Widok* pobierz();
    void utworz() {}
    // A new empty list.
    void wyczysc() { zniszczone.clear(); }

    std::deque<Przeszkoda_Widok*> zniszczone;

private:
    ManagerPrzeszkod() = default;
};
