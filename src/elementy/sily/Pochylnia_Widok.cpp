/*
 * Shows the ramp as a single texture, whose name zasoby also reports for loading.
 */
#include "elementy/sily/Pochylnia_Widok.h"

namespace {

constexpr const char* TEKSTURA = "pochylnia";

}  // namespace

ZasobyGry Pochylnia_Widok::zasoby() { return {.tekstury = {TEKSTURA}}; }

Pochylnia_Widok::Pochylnia_Widok(std::uint32_t id) : Sila_Widok(id) { _grafika(TEKSTURA); }
