/*
 * Gives placed forces their defaults: a touch does nothing, a request for slowing fields throws,
 * and outlines can be recentred.
 */
#include "elementy/Sila_Fizyka.h"

#include <stdexcept>
#include <string>

Sila_Fizyka::Sila_Fizyka(SimulationWorker* simulationWorker, unsigned id, double, double)
    : Obiekt_Fizyczny(simulationWorker), id(id) {
    typ = "sila";
}

void Sila_Fizyka::odbij(platform::physics::Body&) {}

void Sila_Fizyka::utworzDeformatory() {
    throw std::runtime_error("force " + std::to_string(id) + " is not a slowing field");
}

// Shifts the outlines in place, so a second call would move them by another half box.
void Sila_Fizyka::wysrodkujPolygony() {
    for (auto& polygon : polygony) {
        for (cpVect& v : polygon) {
            v.x -= szer / 2;
            v.y -= wys / 2;
        }
    }
}
