#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "math/Katy.h"

#include <chipmunk/chipmunk.h>

#include <limits>
#include <string>
#include <vector>

class SimulationWorker;

// Root of every worker object that owns a physics body. The body's user data
// points back here, which is how the scene gets from a body to its object.
class Obiekt_Fizyczny {
public:
    explicit Obiekt_Fizyczny(SimulationWorker* simulationWorker);
    virtual ~Obiekt_Fizyczny();
    Obiekt_Fizyczny(const Obiekt_Fizyczny&) = delete;
    Obiekt_Fizyczny& operator=(const Obiekt_Fizyczny&) = delete;

    // Takes the body out of its space.
    virtual void usun();
    void usunCialo();
    void velocity(double vx, double vy);
    void polozenieIKat(double x, double y, double rotation);
    static double deg2rad(double degrees) { return Katy::naRadiany(degrees); }
    // Momentum of the last positions frame.
    double pedX() const { return masa * predkoscUderzeniaX; }
    double pedY() const { return masa * predkoscUderzeniaY; }

    static Obiekt_Fizyczny* zCiala(const platform::physics::Body& body);

    std::string nazwa;
    std::string typ;
    std::string material;
    platform::physics::Body body;
    double masa = 0.0;
    bool zniszczalny = false;
    // Convex polygons in picture pixels, origin at the picture box's top-left.
    std::vector<std::vector<cpVect>> polygony;
    platform::physics::Material materialKsztaltow{0.4, 0.6, 0.8, 0.5, 0.005};
    double predkoscUderzeniaX = 0.0;
    double predkoscUderzeniaY = 0.0;
    SimulationWorker* simulationWorker;
    double szer = std::numeric_limits<double>::quiet_NaN();
    double wys = std::numeric_limits<double>::quiet_NaN();

protected:
    // One shape per polygon with materialKsztaltow, then the body type; masa
    // is the mass the shapes give.
    void utworzCialo(platform::physics::BodyType typCiala);
    // Scales the shapes relative to the shapes as built; masa follows.
    void skalujKsztalty(double wzgledemZbudowanych);
};
