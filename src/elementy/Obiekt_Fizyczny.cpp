/*
 * Ties a physics body to its owning object and keeps masa in step with the body's shapes.
 */
#include "elementy/Obiekt_Fizyczny.h"

#include "platform/physics/Space.h"


Obiekt_Fizyczny::Obiekt_Fizyczny(SimulationWorker* simulationWorker) : simulationWorker(simulationWorker) {
    body.setUserData(this);
}

Obiekt_Fizyczny::~Obiekt_Fizyczny() = default;

// The reverse of the setUserData call in the constructor. The cast is unchecked, so the body's
// user data must be an Obiekt_Fizyczny or null.
Obiekt_Fizyczny* Obiekt_Fizyczny::zCiala(const platform::physics::Body& body) {
    return static_cast<Obiekt_Fizyczny*>(body.userData());
}

void Obiekt_Fizyczny::usun() { usunCialo(); }

void Obiekt_Fizyczny::usunCialo() {
    if (platform::physics::Space* space = body.space()) {
        space->remove(body);
    }
}

void Obiekt_Fizyczny::utworzCialo(platform::physics::BodyType typCiala) {
    for (const auto& polygon : polygony) {
        body.addPolygon(polygon, materialKsztaltow);
    }
    body.build(typCiala);
    // masa is a copy, and pedX and pedY multiply by it, so it is read again after each change of
    // shapes.
    masa = body.mass();
}

void Obiekt_Fizyczny::skalujKsztalty(double wzgledemZbudowanych) {
    // Factors do not pile up: 2 and then 3 leaves the shapes at 3 times their built size, not 6.
    body.scaleShapes(wzgledemZbudowanych);
    masa = body.mass();
}

void Obiekt_Fizyczny::velocity(double vx, double vy) { body.setVelocity({vx, vy}); }

void Obiekt_Fizyczny::polozenieIKat(double x, double y, double rotation) { body.setPose({x, y}, rotation); }

