/*
 * Builds the rope's links and joints in the space from a single UkladLiny::parabola layout, then
 * starts listening for breaks. The joints follow the layout's pair order, in which the partner's
 * end comes last, and odetnijKoniec() relies on this when it takes jointy.back(). usun() sets
 * usunieta, and after that a cut changes and reports nothing.
 */
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"

#include "elementy/dynamiczne/Oczko_sznurka_Fizyka.h"
#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <cmath>

SznurekParabolaBalony_Fizyka::SznurekParabolaBalony_Fizyka(SimulationWorker* simulationWorker,
                                                           platform::physics::Space& space, Przeszkoda_Fizyka* obiekt1,
                                                           Przeszkoda_Fizyka* obiekt2, unsigned nrPktZaczepu1,
                                                           unsigned nrPktZaczepu2)
    : Lina_Fizyka(simulationWorker, obiekt1, obiekt2), nrZaczepu(nrPktZaczepu1) {
    // Checked before the layout, which dereferences obiekt2.
    if (!obiekt2) throw std::invalid_argument("rope: no partner");
    const UkladLiny uklad = UkladLiny::parabola(poza(*obiekt1), punktZaczepu(*obiekt1, nrPktZaczepu1), poza(*obiekt2),
                                                punktZaczepu(*obiekt2, nrPktZaczepu2), obiekt1->id, nrPktZaczepu1);
    // The finite limit is for the inner joints, INFINITY for the two end joints.
    zbuduj<Oczko_sznurka_Fizyka>(uklad, space, maxSilaZerwania, INFINITY);
    sluchajZerwan(space);
}

void SznurekParabolaBalony_Fizyka::odetnijKoniec() {
    platform::physics::Joint& koniec = *jointy.back();
    // Without this test a second cut would send JOINT_BROKEN again.
    if (usunieta || !koniec.active()) return;  // cut already
    usunJoint(koniec);
    simulationWorker->sendToMain(MessageType::JOINT_BROKEN, {static_cast<double>(obiekt1->id),
                                                             static_cast<double>(przeszkody.back()->id),
                                                             static_cast<double>(obiekt2->id)});
}

void SznurekParabolaBalony_Fizyka::usun() {
    // Joints go first, so that none is left in the space tied to a removed body.
    for (const auto& joint : jointy) usunJoint(*joint);
    for (const auto& ogniwo : przeszkody) ogniwo->usunCialo();
    usunieta = true;
}
