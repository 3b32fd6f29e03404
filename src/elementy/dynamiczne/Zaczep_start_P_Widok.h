/*
 * Passes the right description to Zaczep_start_Widok and adds no behaviour; the static object from
 * prawy() outlives the view's reference.
 */
#pragma once

#include "elementy/dynamiczne/Zaczep_start_Widok.h"

// The right start hinge.
class Zaczep_start_P_Widok : public Zaczep_start_Widok {
public:
    Zaczep_start_P_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                         std::int32_t idObiektPowiazany = -1)
        : Zaczep_start_Widok(Zaczepy_start::prawy(), id, posX, posY, kat, skala, warstwa, idObiektPowiazany) {}
};
