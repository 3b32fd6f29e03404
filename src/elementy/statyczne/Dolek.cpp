/*
 * Places the goal marker at its board position and scale and makes it untouchable.
 */
#include "elementy/statyczne/Dolek.h"

Dolek::Dolek(double x, double y, double, double skala) {
    skaluj(skala);
    setPosition(static_cast<float>(x), static_cast<float>(y));
    setTouchable(false);
}

void Dolek::skaluj(double s) {
    skala = s;
    setScale(static_cast<float>(s));
}
