#pragma once

#include "managers/DanePlansz.h"

#include <nlohmann/json.hpp>

#include <vector>

// The player's board progress across runs, in the store "planszeDane".
class ZapisOdczyt {
public:
    static ZapisOdczyt& instance();

    // Applies the saved progress to the level catalogue (once, at start).
    void odczytaj();
    // Saves the whole progress list with the current time, at once.
    void zapiszPostep(const std::vector<WpisPostepu>& dane);
    // The stars of the saved list (not of the catalogue in memory).
    double ileGwiazdek();

    double kiedyZapisanoLokalnie = 0.0;
    double sumaGwiazdek = 0.0;

    static nlohmann::json doJson(const WpisPostepu& wpis);
    // Nothing when the value is not a well-formed entry.
    static std::optional<WpisPostepu> zJson(const nlohmann::json& wartosc);

private:
    ZapisOdczyt() = default;
};
