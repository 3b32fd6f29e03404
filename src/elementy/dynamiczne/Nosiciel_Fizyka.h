#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/Lina_Fizyka.h"

#include <memory>
#include <vector>

namespace platform::physics {
class Space;
}
class SznurekParabolaBalony_Fizyka;

// Physics half of a carrier: the bomb balloon, the bear balloons, the free
// balloon and the parachutes. A dynamic body lifted once a frame by an
// impulse fixed when its ropes are built: silaWyporu x (its mass + its
// table's shares of the partner's mass and the ropes' weight). Ropes: one or
// two sagging ropes or a chain to the partner, made when it is tied, or the
// free balloon's dangling rope, made with the body. Until it is tied (or
// when its partner is missing) it carries its own mass alone.
class Nosiciel_Fizyka : public Przeszkoda_Fizyka {
public:
    Nosiciel_Fizyka(const OpisBalonu& opis, platform::physics::Space& space, SimulationWorker* simulationWorker,
                    int id, double posX, double posY, double kat, double skala, int warstwa, int idObiektPowiazany);

    // The ropes to the partner, then the lift; a carrier also becomes the
    // carrier of an explosive partner.
    void powiazObiekty(Przeszkoda_Fizyka* partner) override;
    // The lift impulse at punktPrzylozenia, spread over the next STEP.
    void update() override;
    // At START, with the extra action, the lift of the first STEP.
    void odpalAkcje() override;
    void resetElementowPowiazanych(platform::physics::Space* space) override;
    // A carrier whose explosive partner blows up: every rope lets go of the
    // partner's end, each reporting its cut. Nothing for other kinds or
    // partners.
    void odetnijSznurki() override;
    // The body, then every link and joint, out of the space.
    void usun() override;

    const OpisBalonu& opis;
    std::vector<std::unique_ptr<Lina_Fizyka>> liny;
    cpVect silaWyporu;
    double masaCalkowita = 0.0;
    cpVect impulsWyporu = cpvzero;
    cpVect punktPrzylozenia = cpvzero;

private:
    void ustawWypor();

    std::vector<SznurekParabolaBalony_Fizyka*> sznurki_;  // the sagging ones among liny
    bool niesieWybuchowy_ = false;
};
