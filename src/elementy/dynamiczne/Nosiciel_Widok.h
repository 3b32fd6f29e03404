#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/Lina_Widok.h"
#include "interfaces/IWlascicielLin.h"
#include "platform/display/Event.h"

#include <cstdint>
#include <memory>
#include <vector>

// View half of a carrier: its picture (the parachutes' a frame clip that
// runs while an attempt runs), the partner's hook picture and the drawing of
// its ropes, to which it passes every rope call of the board. The free
// balloon is tied to nothing: it makes its dangling rope the first time it
// is put on the stage.
class Nosiciel_Widok : public Przeszkoda_Widok, public IWlascicielLin {
public:
    Nosiciel_Widok(const OpisBalonu& opis, std::int32_t id, double posX, double posY, double kat, double skala,
                   std::uint32_t warstwa, std::int32_t idObiektPowiazany);

    // Checks that the partner has the hook points the ropes need, shows its
    // hook picture (point 0) and lays the ropes out to it.
    void powiazObiekty(Przeszkoda_Widok* partner) override;
    void update() override;
    void pokazUkryj() override;
    void pokaz() override;
    void usunJointsa(int a, int b) override;
    std::vector<Lina_Widok*> linyWlasciciela() const override { return liny; }
    // The ropes tween back; the TNT parachute also lights its crate's hook.
    void resetElementowPowiazanych() override;
    void usun() override;

    const OpisBalonu& opis;
    // Every rope in the order the worker builds them.
    std::vector<Lina_Widok*> liny;

private:
    std::vector<std::unique_ptr<Lina_Widok>> wlasne_;  // the dangling rope's container is the rope layer's
    platform::ListenerId naScenie_ = 0;
};
