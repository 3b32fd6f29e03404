/*
 * Hands back the destroyed views one at a time, oldest first, each leaving the queue as it is
 * returned.
 */
#include "managers/ManagerPrzeszkod.h"

ManagerPrzeszkod& ManagerPrzeszkod::instance() {
    static ManagerPrzeszkod manager;
    return manager;
}

Przeszkoda_Widok* ManagerPrzeszkod::pobierz() {
    if (zniszczone.empty()) {
        return nullptr;
    }
    Przeszkoda_Widok* widok = zniszczone.front();
    zniszczone.pop_front();
    return widok;
}
