#pragma once

#include "managers/DanePlansz.h"
#include "platform/display/Sprite.h"

#include <vector>

// The right panel of the play screen, in its least form: the coin budget of
// the board and the forces on offer. The shop's holders and buttons come with
// the force shop.
class PanelPrawy : public platform::Sprite {
public:
    explicit PanelPrawy(int szer);

    // Coins spent on the board back to 0.
    void reset();
    // The board's offer and budget, on every load.
    void utworzElementy(const std::vector<DostepnaSila>& oferta, int budzet);
    // Slides the panel closed.
    void ukryj();
    void pokazUsunSileBtn() { koszWidoczny = true; }
    void ukryjUsunSileBtn() { koszWidoczny = false; }

    double monety = 0.0;
    double dodatkoweMonety = 0.0;
    double wydaneMonety = 0.0;
    std::vector<DostepnaSila> oferta;
    bool koszWidoczny = false;

private:
    int szer_;
};
