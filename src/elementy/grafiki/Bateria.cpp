/*
 * Switches the battery to its spent picture when ManagerZyc's list holds a record equal in board,
 * set and position; without a match nothing changes.
 */
#include "elementy/grafiki/Bateria.h"

#include "core/Tekstury.h"
#include "managers/ManagerZyc.h"

#include <algorithm>

namespace grafiki {

void Bateria::sprawdzZuzycie(unsigned nrPlanszy, unsigned nrSetu, double x, double y) {
    const RekordBaterii szukana{nrPlanszy, nrSetu, x, y};
    const auto& zuzyte = ManagerZyc::instance().zuzyteBaterie;
    if (std::find(zuzyte.begin(), zuzyte.end(), szukana) == zuzyte.end()) return;
    _grafika = "bateria_flat";
    // boom() leaves `grafika` null.
    if (grafika) grafika->setTexture(tekstura(_grafika));
}

}  // namespace grafiki
