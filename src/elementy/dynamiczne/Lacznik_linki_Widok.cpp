/*
 * Picks the picture by colour through the green chain eye's class and passes it on with the 8
 * pixel unit; a 24 pixel span gives a y scale of 3.
 */
#include "elementy/dynamiczne/Lacznik_linki_Widok.h"

#include "elementy/dynamiczne/Oczko_zielonego_lancucha_Widok.h"

Lacznik_linki_Widok::Lacznik_linki_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1,
                                         Wek2 anchor2, const std::string& kolor)
    : Lacznik_Widok(cialo1, cialo2, anchor1, anchor2, Oczko_zielonego_lancucha_Widok::teksturaKoloru(kolor), DZIELNIK,
                    1.5708) {}
