/*
 * Looks up a kind's hook points by its bare name in a constant table and falls back to a single
 * default point. The lists live in function-local statics, so the returned references stay valid
 * while the program runs normally.
 */
#include "elementy/PunktyZaczepu.h"

#include <map>
#include <string>

namespace {

using Punkty = std::vector<Wek2>;

// std::less<> lets find take a std::string_view without building a std::string. The order inside a
// list matters, because callers address points by index: point 2 of "Hak" is (0, -16).
const std::map<std::string, Punkty, std::less<>>& tabela() {
    static const std::map<std::string, Punkty, std::less<>> t = {
        {"Balon_zielony_powiazany", {Wek2(0, 37)}},
        {"Balon_zolty_powiazany", {Wek2(0, 37)}},
        {"Balon_fioletowy_powiazany", {Wek2(0, 37)}},
        {"Balon_bomb", {Wek2(0, 37)}},
        {"Balon_niebieski", {Wek2(0, 36)}},
        {"Balon_zielony_lecacy", {Wek2(0, 38)}},
        {"Balon_misiek", {Wek2(-1, 26)}},
        {"Balon_misiek_chelm", {Wek2(0, 26)}},
        {"Hak", {Wek2(-4, 17), Wek2(-1, 17), Wek2(0, -16)}},
        {"Spadochron", {Wek2(-53, 15), Wek2(53, 18)}},
        {"Spadochron_TNT", {Wek2(-54, 15), Wek2(54, 15)}},
        {"Tnt", {Wek2(1, -32), Wek2(-1, -32)}},
        {"Bomb", {Wek2(0, -14)}},
        {"Box_maly_fragile", {Wek2(-4, -20), Wek2(4, -20)}},
        {"Zaczep_czerwony", {Wek2(0, 18)}},
        {"Zaczep_czerwony_maly", {Wek2(-1, 18)}},
        {"Zaczep_zolty", {Wek2(0, -12)}},
        {"Drabina_1", {Wek2(25, -151)}},
    };
    return t;
}

}  // namespace

const std::vector<Wek2>& PunktyZaczepu::domyslne() {
    static const Punkty d{Wek2(0, -30)};
    return d;
}

const std::vector<Wek2>& PunktyZaczepu::rodzaju(std::string_view rodzaj) {
    const auto& t = tabela();
    const auto found = t.find(rodzaj);
    return found == t.end() ? domyslne() : found->second;
}
