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

    // Shows the spent picture when this battery was already paid on a win;
    // x, y as the pick-up holds its position, the way the record was made.
    void sprawdzZuzycie(unsigned nrPlanszy, unsigned nrSetu, double x, double y);

    // The name of the texture the battery shows.
    std::string _grafika = "bateria";
};

}  // namespace grafiki
