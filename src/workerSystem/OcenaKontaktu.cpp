/*
 * Judges contacts from the two bodies alone and keeps no state, so the scene can ask in any order.
 */
#include "workerSystem/OcenaKontaktu.h"

#include "elementy/Obiekt_Fizyczny.h"
#include "math/Konwersja.h"

// Differences of 15.9 and 6.2 count as 15 and 6 and give 0.21, just over PROG_UDERZENIA.
double OcenaKontaktu::silaUderzenia(const Obiekt_Fizyczny& a, const Obiekt_Fizyczny& b) {
    return 0.01 * (Konwersja::wartoscBezwzgledna(a.pedX() - b.pedX()) +
                   Konwersja::wartoscBezwzgledna(a.pedY() - b.pedY()));
}

bool OcenaKontaktu::ponizejPlanszy(const Obiekt_Fizyczny& o, double wysOkna) {
    return o.body.position().y - o.wys / 2 > wysOkna;  // false while wys is NaN
}

bool OcenaKontaktu::przyjmujeUderzenia(const Obiekt_Fizyczny& o) {
    return o.typ == "dynamiczna" || o.typ == "przeszkoda-dynamiczna";
}
