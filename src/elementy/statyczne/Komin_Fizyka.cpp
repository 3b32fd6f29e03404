/*
 * Builds the chimney's column and then, as a separate body, its smoke. A failure in the smoke is
 * reported to the worker and leaves chmura null, so the column remains usable; reset passes the
 * new space on to both.
 */
#include "elementy/statyczne/Komin_Fizyka.h"

#include "elementy/statyczne/Komin.h"
#include "workerSystem/SimulationWorker.h"

#include <exception>
#include <stdexcept>
#include <string>

Komin_Fizyka::Komin_Fizyka(platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX,
                           double posY, double kat, double skala, int, int idObiektPowiazany)
    : Przeszkoda_Fizyka(simulationWorker, id, posX, posY, kat, skala), space(&space) {
    // Checked before any body is made. Id 21474 gives 2147400000, which fits; 21475 gives
    // 2147500000, above the limit of 2147483647.
    const auto idDymu = Komin::idDymu(id);
    if (!idDymu) {
        throw std::out_of_range("chimney " + std::to_string(id) + ": its smoke id does not fit a 32-bit id");
    }
    this->idObiektPowiazany = idObiektPowiazany;
    szer = 95;
    wys = 375;
    // One column from x 8 to 70 with a rounded top, left of the box centre.
    polygony = {
        {{61, 9}, {48, 6}, {30, 6}, {17, 9}, {8, 15}, {8, 365}, {70, 16}},
        {{70, 367}, {70, 16}, {8, 365}},
    };
    nazwa = "komin2";
    typ = "statyk";
    wysrodkujPolygony();
    skalujPolygony();
    utworzCialo(platform::physics::BodyType::Kinematic);
    // The smoke has a guard of its own: the chimney stands without it.
    try {
        // The spawn point ignores kat and skala: a chimney at (300, 500) has its smoke at (290,
        // 325).
        chmura = std::make_unique<ChmuraKomin_Fizyka>(space, simulationWorker, *idDymu, posX + Komin::DYM_X,
                                                      posY + Komin::DYM_Y, 0.0, Komin::SKALA_DYMU, 1);
    } catch (const std::exception& e) {
        if (simulationWorker) simulationWorker->sendError(e.what());
    }
}

void Komin_Fizyka::reset(platform::physics::Space& nowa) {
    Przeszkoda_Fizyka::reset(nowa);
    space = &nowa;
    // chmura is null when its construction failed.
    if (chmura) chmura->reset(nowa);
}
