/*
 * Fixes the chain's picture, its 10 pixel unit and a rounded quarter turn for the shared
 * connector; a 30 pixel span gives a y scale of 3.
 */
#include "elementy/dynamiczne/Lacznik_lanucha_Widok.h"

Lacznik_lanucha_Widok::Lacznik_lanucha_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1,
                                             Wek2 anchor2)
    : Lacznik_Widok(cialo1, cialo2, anchor1, anchor2, TEKSTURA, DZIELNIK, 1.5708) {}
