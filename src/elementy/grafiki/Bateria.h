#pragma once

#include "elementy/grafiki/PrzeszkodaIkonka.h"

namespace grafiki {

// The battery pick-up: 2000 points and, once per battery ever, 30 units of
// energy paid on a win.
class Bateria : public PrzeszkodaIkonka {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Bateria";
    static constexpr std::uint32_t kPunkty = 2000;

    Bateria() : PrzeszkodaIkonka(kPunkty, "bateria", "particle_bateria", "battery_achievement", 0.3) {}

    // Shows the spent picture when this battery was already paid on a win.
    void sprawdzZuzycie(unsigned nrPlanszy, unsigned nrSetu, double x, double y);
};

}  // namespace grafiki
