/*
 * Fills the worker's registry on the first instance() call, storing the physics factory of each
 * kind and force from Rodzaje under its class text plus the suffix.
 */
#include "elementy/RejestrFizyki.h"

#include "elementy/Rodzaje.h"

#include <string>

RejestrFizyki& RejestrFizyki::instance() {
    static RejestrFizyki rejestr;
    return rejestr;
}

RejestrFizyki::RejestrFizyki() {
    for (const RodzajPrzeszkody& r : Rodzaje::przeszkody()) {
        przeszkody.zarejestruj(r.klasa + std::string(SUFIKS), r.fizyka);
    }
    for (const RodzajSily& r : Rodzaje::sily()) sily.zarejestruj(r.klasa + std::string(SUFIKS), r.fizyka);
}
