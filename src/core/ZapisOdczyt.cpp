/*
 * Converts progress entries to and from JSON and keeps them as one list in a named store. Loading
 * runs from the store through zJson to ManagerPlansz::wczytajZapis, and saving runs back through
 * doJson. Parsing is strict for each entry but tolerant for the list, so one bad entry costs only
 * itself.
 */
#include "core/ZapisOdczyt.h"

#include "managers/ManagerPlansz.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kNazwaZapisu = "planszeDane";

platform::Store& zapisPlansz() { return platform::Store::open(kNazwaZapisu); }

// Accepts a whole number that fits 32 unsigned bits: 3.0 gives 3, while -1, 2.5 and 4294967296
// give nothing. The range is tested before the cast, because converting an out-of-range double is
// undefined; the negated form also refuses NaN.
std::optional<unsigned> naturalna(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!(d >= 0.0 && d <= 4294967295.0) || d != std::floor(d)) return std::nullopt;
    return static_cast<unsigned>(d);
}

}  // namespace

ZapisOdczyt& ZapisOdczyt::instance() {
    static ZapisOdczyt zapis;
    return zapis;
}

nlohmann::json ZapisOdczyt::doJson(const WpisPostepu& wpis) {
    nlohmann::json j = {{"nrSetu", wpis.nrSetu},
                        {"nrPlanszy", wpis.nrPlanszy},
                        {"dostepna", wpis.dostepna},
                        {"score", wpis.score}};
    // Without a star count the key is left out, and zJson reads a missing key as no count.
    if (wpis.scoreGwiazdki) j["scoreGwiazdki"] = *wpis.scoreGwiazdki;
    return j;
}

std::optional<WpisPostepu> ZapisOdczyt::zJson(const nlohmann::json& v) {
    if (!v.is_object()) return std::nullopt;
    // value() throws on anything but an object, hence the check above. A missing key becomes null
    // here and fails the type tests below.
    auto set = naturalna(v.value("nrSetu", nlohmann::json()));
    auto plansza = naturalna(v.value("nrPlanszy", nlohmann::json()));
    auto dostepna = v.value("dostepna", nlohmann::json());
    auto score = v.value("score", nlohmann::json());
    if (!set || !plansza || !dostepna.is_boolean() || !score.is_number()) return std::nullopt;
    WpisPostepu wpis{*set, *plansza, dostepna.get<bool>(), score.get<double>(), std::nullopt};
    // Missing or null stars are fine, but a star count that is present and malformed refuses the
    // whole entry.
    if (v.contains("scoreGwiazdki") && !v["scoreGwiazdki"].is_null()) {
        wpis.scoreGwiazdki = naturalna(v["scoreGwiazdki"]);
        if (!wpis.scoreGwiazdki) return std::nullopt;
    }
    return wpis;
}

void ZapisOdczyt::odczytaj() {
    platform::Store& store = zapisPlansz();
    const nlohmann::json lista = store.get("planszeDane");
    // A null is taken as nothing saved and passes quietly. In both cases the catalogue and
    // kiedyZapisanoLokalnie stay untouched.
    if (!lista.is_array()) {
        // The next save replaces the list: what it held now is kept first.
        if (!lista.is_null()) store.keepUnreadable("planszeDane (not a list)");
        return;
    }
    std::vector<WpisPostepu> wpisy;
    unsigned zle = 0;
    for (const nlohmann::json& v : lista) {
        if (auto wpis = zJson(v)) wpisy.push_back(*wpis);
        else ++zle;
    }
    if (zle > 0) {
        std::fprintf(stderr, "saved progress: %u unreadable entries skipped\n", zle);
        // Of five entries with two malformed, three are applied and the note reads "2 entries of
        // planszeDane".
        store.keepUnreadable(std::to_string(zle) + " entries of planszeDane");
    }
    ManagerPlansz::wczytajZapis(wpisy);
    const nlohmann::json kiedy = store.get("kiedyZapisano");
    if (kiedy.is_number()) kiedyZapisanoLokalnie = kiedy.get<double>();
}

void ZapisOdczyt::zapiszPostep(const std::vector<WpisPostepu>& dane) {
    nlohmann::json lista = nlohmann::json::array();
    for (const WpisPostepu& wpis : dane) lista.push_back(doJson(wpis));
    platform::Store& store = zapisPlansz();
    // The list and its time are both set before the single flush.
    store.set("planszeDane", std::move(lista));
    store.set("kiedyZapisano", static_cast<double>(platform::Clock::current().wallMillis()));
    store.flush();
}

// Reads the store anew on each call and leaves the result in sumaGwiazdek too. Entries with 3
// stars, no count and 2 stars give 5; malformed entries add nothing.
double ZapisOdczyt::ileGwiazdek() {
    double suma = 0.0;
    const nlohmann::json lista = zapisPlansz().get("planszeDane");
    if (lista.is_array())
        for (const nlohmann::json& v : lista)
            if (auto wpis = zJson(v); wpis && wpis->scoreGwiazdki) suma += *wpis->scoreGwiazdki;
    sumaGwiazdek = suma;
    return suma;
}
