/*
 * Builds a dynamic circle body and kicks it on request; the mass is read only after the build.
 */
#include "elementy/dynamiczne/Pilka_Fizyka.h"


Pilka_Fizyka::Pilka_Fizyka(platform::physics::Space&, SimulationWorker* simulationWorker, int id, double posX,
                           double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    materialKsztaltow = {0.4, 0.6, 0.38, 3.8, 0.005};
    // The radius does not follow the record's scale.
    body.addCircle(PROMIEN, cpvzero, materialKsztaltow);
    body.build(platform::physics::BodyType::Dynamic);
    typ = "dynamiczna";
    material = "stal";
    nazwa = "pilka";
    masa = body.mass();
}

void Pilka_Fizyka::odbij() {
    // Only the direction of this vector counts: normalised it is (0, -1), times 360 gives (0,
    // -360). Negative y is up.
    wektorOdbicia = cpv(0, -60);
    wektorOdbicia = cpvmult(cpvnormalize(wektorOdbicia), 360);
    body.applyImpulse(wektorOdbicia);
}
