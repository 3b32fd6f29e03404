/*
 * Hands Belki::stalowa_krotka() to Belka_Widok, which does all the drawing and cable work; the
 * partner id defaults to -1.
 */
#pragma once

#include "elementy/dynamiczne/Belka_Widok.h"

// The short steel beam.
class Belka_stalowa_krotka_Widok : public Belka_Widok {
public:
    Belka_stalowa_krotka_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                               std::uint32_t warstwa, std::int32_t idObiektPowiazany = -1)
        : Belka_Widok(Belki::stalowa_krotka(), id, posX, posY, kat, skala, warstwa, idObiektPowiazany) {}
};
