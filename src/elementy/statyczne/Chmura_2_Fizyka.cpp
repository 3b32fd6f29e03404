/*
 * Builds the cloud's kinematic body and moves it along a sine wave by setting its position
 * directly. The phase i is its only state between updates, and reset clears it.
 */
#include "elementy/statyczne/Chmura_2_Fizyka.h"

#include <cmath>

Chmura_2_Fizyka::Chmura_2_Fizyka(platform::physics::Space&, SimulationWorker* simulationWorker, int id, double posX,
                                 double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala) {
    this->idObiektPowiazany = idObiektPowiazany;
    szer = 135;
    wys = 75;
    // Three slabs of the cloud's outline.
    polygony = {
        {{1.0, 50.9}, {12.2, 13.9}, {23.3, 5.2}, {34.5, 2.4}, {45.7, 3.9}, {45.7, 72.0}, {23.3, 72.0}, {12.2, 69.8},
         {1.0, 52.1}},
        {{45.7, 3.9}, {56.8, 1.8}, {68.0, 1.2}, {90.3, 6.1}, {90.3, 72.0}, {45.7, 72.0}},
        {{90.3, 6.1}, {101.5, 2.4}, {112.6, 3.7}, {123.8, 11.5}, {135.0, 49.9}, {135.0, 51.2}, {123.8, 69.4},
         {112.6, 72.0}, {90.3, 72.0}},
    };
    nazwa = "chmura 2";
    // Counts as a moving obstacle by type, although the body is kinematic.
    typ = "przeszkoda-dynamiczna";
    wysrodkujPolygony();
    skalujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
}

void Chmura_2_Fizyka::update() {
    i += 0.03;
    cpVect p = body.position();
    // Works from posY, not from the current height, so errors do not add up. The first update
    // shifts it by about 0.9 px, and a full wave takes about 209 updates.
    p.y = posY + 30.0 * std::sin(i);
    body.setPosition(p);
}

void Chmura_2_Fizyka::reset(platform::physics::Space& space) {
    // With an old phase the first update after a reset would make the cloud jump.
    i = 0.0;
    Przeszkoda_Fizyka::reset(space);
}
