#pragma once

#include "elementy/dynamiczne/Lina_Widok.h"
#include "platform/display/Sprite.h"

// The free balloon's short rope on the board: one container in the board's
// rope layer holding fifteen blue eyes and fifteen blue connectors, in the
// order eye, connector to it, next eye, ... Shown and hidden as a whole
// against the window; its joints never break.
class Sznurek_Widok : public platform::Sprite, public Lina_Widok {
public:
    // `obiekt2` and `nrPktZaczepu2` are not read: the rope has no far end.
    Sznurek_Widok(IPlanszaWidokow& plansza, Przeszkoda_Widok* obiekt1, Przeszkoda_Widok* obiekt2 = nullptr,
                  unsigned nrPktZaczepu1 = 0, unsigned nrPktZaczepu2 = 0);

    // Hidden when the first connector lies right of the window's right edge,
    // left of its left edge or below its bottom edge, or the last one above
    // its top edge (the window in board coordinates, the board's offset
    // applied); shown otherwise.
    void pokazUkryj() override;
    void pokaz() override;
    // The connectors and the container go.
    void usun() override;

protected:
    platform::Sprite& warstwa() override { return *this; }
};
