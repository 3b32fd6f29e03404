#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"

#include <cstdint>

// View of a chimney: static scenery that asks its board for its smoke's
// view once it first joins the stage.
class Komin_Widok : public Przeszkoda_Widok {
public:
    Komin_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                std::int32_t idObiektPowiazany = -1);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // The smoke's record, at the spawn point from this view's position, to
    // the board; once per view, and only on a board.
    void dodajChmureKomina();

private:
    bool chmuraDodana_ = false;
};
