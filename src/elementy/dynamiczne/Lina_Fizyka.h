#pragma once

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/UkladLiny.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"

#include <cstddef>
#include <memory>
#include <vector>

class SimulationWorker;

// What the three rope kinds share on the worker side: their link bodies and
// distance joints, built from a layout that the view side lays out the same
// way, the break reports, and the restart into a new space. The rope owns its
// links and joints; the space only holds them.
class Lina_Fizyka {
public:
    Lina_Fizyka(SimulationWorker* simulationWorker, Przeszkoda_Fizyka* obiekt1, Przeszkoda_Fizyka* obiekt2);
    virtual ~Lina_Fizyka();
    Lina_Fizyka(const Lina_Fizyka&) = delete;
    Lina_Fizyka& operator=(const Lina_Fizyka&) = delete;

    // The weight of the whole rope: the link count times the first link's
    // mass, fixed at build.
    double ciezarCalego() const { return ciezar; }
    // After a RESET: the break listener (ropes that report), every link back
    // at its build pose at rest, and every joint, broken and cut ones
    // included, in `space`.
    void resetElementow(platform::physics::Space& space);
    // A joint of the space broke: JOINT_BROKEN under the owner's id with the
    // ids of the joint's two bodies; the joint leaves the space if it is this
    // rope's own.
    void onZerwanie(platform::physics::Joint& joint);

    SimulationWorker* simulationWorker;
    Przeszkoda_Fizyka* obiekt1;
    Przeszkoda_Fizyka* obiekt2;
    std::vector<std::unique_ptr<Przeszkoda_Fizyka>> przeszkody;
    std::vector<std::unique_ptr<platform::physics::Joint>> jointy;
    double odstep = 0.0;

protected:
    // The hook point `nr` of `element`; throws std::out_of_range naming both
    // when the element has no such point.
    static Wek2 punktZaczepu(const Przeszkoda_Fizyka& element, unsigned nr);
    static PozaStartowa poza(const Przeszkoda_Fizyka& element);
    // The links of `uklad` (one `Ogniwo` each) into the space, then one
    // distance joint per pair, as long as the layout's joints may be; inner
    // pairs break above `silaWewnetrznych`, the two ends above `silaKoncow`
    // (infinity: never).
    template <class Ogniwo>
    void zbuduj(const UkladLiny& uklad, platform::physics::Space& space, double silaWewnetrznych, double silaKoncow);
    // Listens for the breaks of every joint in `space` (ropes that report).
    void sluchajZerwan(platform::physics::Space& space);
    // Takes the rope's joint out of its space; other ropes' joints stay.
    void usunJoint(platform::physics::Joint& joint);

    double ciezar = 0.0;
    // The rope's break listener on the space it is in now; it goes with the rope.
    platform::physics::Space::Subscription sluchaczZerwania;
    bool raportuje = false;
    bool usunieta = false;  // taken out for good

private:
    void dodajOgniwo(std::unique_ptr<Przeszkoda_Fizyka> ogniwo, const UkladLiny::Ogniwo& u,
                     platform::physics::Space& space);
    void dodajJointy(const UkladLiny& uklad, platform::physics::Space& space, double silaWewnetrznych,
                     double silaKoncow);
    platform::physics::Body& cialo(const UkladLiny::Koniec& koniec);
};

template <class Ogniwo>
void Lina_Fizyka::zbuduj(const UkladLiny& uklad, platform::physics::Space& space, double silaWewnetrznych,
                         double silaKoncow) {
    odstep = uklad.odstep;
    for (const UkladLiny::Ogniwo& u : uklad.ogniwa) {
        dodajOgniwo(std::make_unique<Ogniwo>(simulationWorker, u.id, u.x, u.y, u.kat, 1.0), u, space);
    }
    dodajJointy(uklad, space, silaWewnetrznych, silaKoncow);
    ciezar = static_cast<double>(przeszkody.size()) * przeszkody.front()->body.mass();
}
