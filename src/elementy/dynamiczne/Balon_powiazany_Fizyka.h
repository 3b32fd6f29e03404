#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"

#include <memory>

namespace platform::physics {
class Space;
}

// Physics half of a tied balloon: a light, bouncy body that holds its partner
// on a sagging rope from its hook point 0 to the partner's, lifted once a
// frame by an impulse fixed when it is tied. A balloon with no partner on the
// board has neither rope nor lift.
class Balon_powiazany_Fizyka : public Przeszkoda_Fizyka {
public:
    Balon_powiazany_Fizyka(const OpisBalonu& opis, platform::physics::Space& space,
                           SimulationWorker* simulationWorker, int id, double posX, double posY, double kat,
                           double skala, int warstwa, int idObiektPowiazany);

    // The rope (in the space the balloon's body is in), then the lift:
    // silaWyporu x (the balloon's mass + its share of the rope's weight).
    void powiazObiekty(Przeszkoda_Fizyka* partner) override;
    // The lift impulse at punktPrzylozenia.
    void update() override;
    void resetElementowPowiazanych(platform::physics::Space* space) override;

    const OpisBalonu& opis;
    std::unique_ptr<SznurekParabolaBalony_Fizyka> sznurek;
    cpVect silaWyporu;
    double masaCalkowita = 0.0;
    cpVect impulsWyporu = cpvzero;
    cpVect punktPrzylozenia = cpvzero;
};
