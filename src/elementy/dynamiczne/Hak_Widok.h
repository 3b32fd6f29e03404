#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lancuch_Widok.h"
#include "interfaces/IWlascicielLin.h"

#include <cstdint>
#include <memory>
#include <vector>

// View half of the hook: its picture, the partner's brown hook picture and
// the drawing of its chain, to which it passes every chain call of the
// board.
class Hak_Widok : public Przeszkoda_Widok, public IWlascicielLin {
public:
    Hak_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
              std::int32_t idObiektPowiazany = -1);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // The partner keeps the one point the chain hangs from and shows the
    // hook picture there; then the chain from the hook's top to it.
    void powiazObiekty(Przeszkoda_Widok* partner) override;
    void update() override;
    void pokazUkryj() override;
    void usunJointsa(int a, int b) override;
    std::vector<Lina_Widok*> linyWlasciciela() const override;
    void naprawSznurek() override;
    void resetElementowPowiazanych() override;
    void usun() override;

    std::unique_ptr<Lancuch_Widok> lancuch;
};
