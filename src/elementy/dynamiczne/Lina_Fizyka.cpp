/*
 * Keeps a rope's link bodies and distance joints, which are created from a layout, and carries
 * them through breaks and resets. Links enter first, because joints find them by index. A break is
 * reported to the main side and the joint leaves the space, but it stays in jointy, from where a
 * reset adds it again.
 */
#include "elementy/dynamiczne/Lina_Fizyka.h"

#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <cmath>
#include <stdexcept>
#include <string>

using platform::physics::Joint;
using platform::physics::Space;

namespace {

// The element id of a joint's body (-1 for a body of no element).
double idCiala(const platform::physics::Body* body) {
    // dynamic_cast of a null pointer gives null, so a body without an object and an object that is
    // no element both end as -1.
    const auto* element = body ? dynamic_cast<const Przeszkoda_Fizyka*>(Obiekt_Fizyczny::zCiala(*body)) : nullptr;
    return element ? element->id : -1;
}

}  // namespace

Lina_Fizyka::Lina_Fizyka(SimulationWorker* simulationWorker, Przeszkoda_Fizyka* obiekt1, Przeszkoda_Fizyka* obiekt2)
    : simulationWorker(simulationWorker), obiekt1(obiekt1), obiekt2(obiekt2) {
    if (!obiekt1) {
        throw std::invalid_argument("rope: no owner");
    }
}

// Joints first: they refer to the links' bodies.
Lina_Fizyka::~Lina_Fizyka() { jointy.clear(); }

Wek2 Lina_Fizyka::punktZaczepu(const Przeszkoda_Fizyka& element, unsigned nr) {
    const cpVect p = element.punktZaczepu(nr);
    return Wek2(p.x, p.y);
}

// Takes the pose stored in the element's fields, not the body's current one.
PozaStartowa Lina_Fizyka::poza(const Przeszkoda_Fizyka& element) { return {element.posX, element.posY, element.posRot}; }

// Placed before it enters: a link entering at the origin would lie on every
// link that entered before it, and the engine's index would keep every such
// pair.
void Lina_Fizyka::dodajOgniwo(std::unique_ptr<Przeszkoda_Fizyka> ogniwo, const UkladLiny::Ogniwo& u, Space& space) {
    ogniwo->polozenieIKat(u.x, u.y, u.kat);
    space.add(ogniwo->body);
    przeszkody.push_back(std::move(ogniwo));
}

platform::physics::Body& Lina_Fizyka::cialo(const UkladLiny::Koniec& k) {
    switch (k.cialo) {
        case UkladLiny::Koniec::Cialo::Wlasciciel:
            return obiekt1->body;
        case UkladLiny::Koniec::Cialo::Partner:
            if (!obiekt2) throw std::invalid_argument("rope: no partner");
            return obiekt2->body;
        case UkladLiny::Koniec::Cialo::Ogniwo:
            break;
    }
    // The index counts links in the order dodajOgniwo() stored them; at() throws if the link has
    // not been added.
    return przeszkody.at(k.ogniwo)->body;
}

void Lina_Fizyka::dodajJointy(const UkladLiny& uklad, Space& space, double silaWewnetrznych, double silaKoncow) {
    for (const UkladLiny::Para& para : uklad.pary) {
        auto joint = Joint::distance(cialo(para.a), cialo(para.b), cpv(para.a.punkt.x, para.a.punkt.y),
                                     cpv(para.b.punkt.x, para.b.punkt.y), uklad.odstep, uklad.odstepMax);
        // A pair that touches the owner or the partner counts as an end and gets silaKoncow; only
        // link-to-link pairs get silaWewnetrznych.
        const bool wewnetrzny = para.a.cialo == UkladLiny::Koniec::Cialo::Ogniwo &&
                                para.b.cialo == UkladLiny::Koniec::Cialo::Ogniwo;
        joint->setBreakForce(wewnetrzny ? silaWewnetrznych : silaKoncow);
        space.add(*joint);
        // Moving the pointer does not move the joint, so the reference the space was given stays
        // valid.
        jointy.push_back(std::move(joint));
    }
}

void Lina_Fizyka::sluchajZerwan(Space& space) {
    raportuje = true;
    // The callback captures this, so the subscription is held as a member and ends with the rope.
    // Assigning a new one replaces that of the previous space.
    sluchaczZerwania = space.addBreakListener([this](Joint& joint) { onZerwanie(joint); });
}

void Lina_Fizyka::onZerwanie(Joint& joint) {
    // Sent for any joint that breaks in the space, including those of other ropes; usunJoint()
    // then does the filtering.
    simulationWorker->sendToMain(MessageType::JOINT_BROKEN,
                                 {static_cast<double>(obiekt1->id), idCiala(joint.bodyA()), idCiala(joint.bodyB())});
    usunJoint(joint);
}

void Lina_Fizyka::usunJoint(Joint& joint) {
    for (const auto& j : jointy) {
        // Ownership is decided by address. The joint is not erased from jointy, and one that is
        // already out of its space is left alone.
        if (j.get() == &joint) {
            if (Space* space = joint.space()) space->remove(joint);
            return;
        }
    }
}

void Lina_Fizyka::resetElementow(Space& space) {
    // A rope taken out for good stays out, whatever the number of resets.
    if (usunieta) return;
    if (raportuje) sluchajZerwan(space);
    // Links go before joints, since the joints refer to the links' bodies.
    for (const auto& ogniwo : przeszkody) ogniwo->reset(space);
    for (const auto& joint : jointy) space.add(*joint);
}
