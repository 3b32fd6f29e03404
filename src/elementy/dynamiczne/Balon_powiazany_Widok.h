#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Widok.h"
#include "interfaces/IWlascicielLin.h"

#include <cstdint>
#include <memory>

// View half of a tied balloon: its picture, the partner's hook picture and
// the drawing of its rope, to which it passes every rope call of the board.
class Balon_powiazany_Widok : public Przeszkoda_Widok, public IWlascicielLin {
public:
    Balon_powiazany_Widok(const OpisBalonu& opis, std::int32_t id, double posX, double posY, double kat,
                          double skala, std::uint32_t warstwa, std::int32_t idObiektPowiazany);

    // Shows the partner's hook picture and lays the rope out to it.
    void powiazObiekty(Przeszkoda_Widok* partner) override;
    void update() override;
    void pokazUkryj() override;
    void pokaz() override;
    void usunJointsa(int a, int b) override;
    void resetElementowPowiazanych() override;
    void usun() override;

    const OpisBalonu& opis;
    std::unique_ptr<SznurekParabolaBalony_Widok> sznurek;
};
