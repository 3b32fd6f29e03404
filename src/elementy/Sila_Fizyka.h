#pragma once

#include "elementy/Obiekt_Fizyczny.h"

#include <memory>
#include <vector>

class Przeszkoda_Fizyka;
class ScenaFizyki;

// Physics base of the placed forces.
class Sila_Fizyka : public Obiekt_Fizyczny {
public:
    using ListaPrzeszkod = std::vector<std::unique_ptr<Przeszkoda_Fizyka>>;

    // x and y are not stored: the scene places the force.
    Sila_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);

    // Once per STEP, after the two sub-steps.
    virtual void update() {}
    // A spring throws the body that touched it.
    virtual void odbij(platform::physics::Body& inne);
    // Slowing fields only; any other force fails.
    virtual void utworzDeformatory();
    // At every RESET.
    virtual void resetujDeformatory() {}
    void wysrodkujPolygony();
    bool maKsztalty() const { return !body.shapes().empty(); }

    unsigned id;
    double x = 0.0, y = 0.0, rotation = 0.0;
    // The scene's element list (the scene's own list, so later changes show).
    const ListaPrzeszkod* przeszkody = nullptr;
    ScenaFizyki* scenaFizyki = nullptr;
};
