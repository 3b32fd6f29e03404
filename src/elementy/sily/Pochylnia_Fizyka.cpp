/*
 * Builds the ramp's kinematic body from outlines in picture pixels. Size and outlines must be set
 * before wysrodkujPolygony and utworzCialo, which take no shapes as arguments; the third outline
 * shares the lower plank's edge at x = 5.
 */
#include "elementy/sily/Pochylnia_Fizyka.h"


Pochylnia_Fizyka::Pochylnia_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y)
    : Sila_Fizyka(simulationWorker, id, x, y) {
    nazwa = "Pochylnia";
    szer = 115;
    wys = 60;
    polygony = {
        {cpv(108, 7), cpv(105, 4), cpv(6, 4), cpv(4, 5), cpv(3, 14), cpv(107, 14)},  // upper plank
        {cpv(108, 46), cpv(105, 42), cpv(5, 42), cpv(5, 54), cpv(106, 54)},         // lower plank
        {cpv(3, 48), cpv(5, 54), cpv(5, 42)},                                       // lower-left corner
    };
    wysrodkujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
}
