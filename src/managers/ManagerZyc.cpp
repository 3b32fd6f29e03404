/*
 * Keeps energy as a real number with a time stamp, and turns the wall-clock time since that stamp
 * into energy at each update. wczytajIleZyc fills the state from the store and ends in
 * aktualizujZycia, which regenerates, writes the store and refreshes the screen. dodajZycia
 * changes memory only, while zatwierdzZebrane runs the update itself. Until the load life is
 * empty, and updates and additions return at once.
 */
#include "managers/ManagerZyc.h"

#include "interfaces/IWidokZyc.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

platform::Store& zapisZyc() { return platform::Store::open("lifes"); }

double teraz() { return static_cast<double>(platform::Clock::current().wallMillis()); }

double wZakresie(double zycia) { return std::clamp(zycia, 0.0, ManagerZyc::kMaksZycia); }

nlohmann::json bateriaDoJson(const RekordBaterii& b) {
    return {{"bateriaPlansza", b.bateriaPlansza},
            {"bateriaSet", b.bateriaSet},
            {"bateriaX", b.bateriaX},
            {"bateriaY", b.bateriaY}};
}

std::optional<RekordBaterii> bateriaZJson(const nlohmann::json& v) {
    if (!v.is_object()) return std::nullopt;
    const char* pola[] = {"bateriaPlansza", "bateriaSet", "bateriaX", "bateriaY"};
    // One missing or non-numeric field rejects the whole record, and the get calls below rely on
    // this check.
    for (const char* pole : pola)
        if (!v.contains(pole) || !v[pole].is_number()) return std::nullopt;
    double plansza = v["bateriaPlansza"].get<double>();
    double set = v["bateriaSet"].get<double>();
    // Converting a double outside the unsigned range is undefined, so the bounds come before the
    // casts; written as a negated test, it rejects NaN too.
    if (!(plansza >= 0 && plansza <= 4294967295.0 && set >= 0 && set <= 4294967295.0)) return std::nullopt;
    return RekordBaterii{static_cast<unsigned>(plansza), static_cast<unsigned>(set), v["bateriaX"].get<double>(),
                         v["bateriaY"].get<double>()};
}

}  // namespace

ManagerZyc& ManagerZyc::instance() {
    static ManagerZyc manager;
    return manager;
}

void ManagerZyc::zapomnij() {
    life.reset();
    lifeCzasZapisu = 0.0;
    zuzyteBaterie.clear();
    zebraneBaterie.clear();
    zebraneZycia = 0.0;
    _game = nullptr;
}

void ManagerZyc::wczytajIleZyc(BiezacyWidok biezacyWidok) {
    _game = std::move(biezacyWidok);
    platform::Store& store = zapisZyc();
    // Every load ends in an update that writes the store anew: an entry that
    // cannot be read is kept in a copy of the file first.
    zuzyteBaterie.clear();
    const nlohmann::json baterie = store.get("zuzyteBaterie");
    // Null means that nothing is stored yet, which is no reason to keep a copy.
    bool baterieCzytelne = baterie.is_array() || baterie.is_null();
    if (baterie.is_array())
        for (const nlohmann::json& v : baterie) {
            if (auto b = bateriaZJson(v)) zuzyteBaterie.push_back(*b);
            else baterieCzytelne = false;
        }
    // This has to precede aktualizujZycia, which overwrites the entry with only the records that
    // were read.
    if (!baterieCzytelne) store.keepUnreadable("zuzyteBaterie");

    const nlohmann::json zapisane = store.get("life");
    const bool czytelne = zapisane.is_number() && std::isfinite(zapisane.get<double>());
    if (!czytelne) {
        if (!zapisane.is_null()) {
            std::fprintf(stderr, "store lifes: energy %s is not a number; starting afresh\n", zapisane.dump().c_str());
            store.keepUnreadable("life");
        }
        // A first run: a full update writes the store and tells the play
        // screen, which may already be waiting for energy to enable Start.
        life = kPierwszeZycia;
        lifeCzasZapisu = teraz();
        aktualizujZycia();
        return;
    }
    life = wZakresie(zapisane.get<double>());
    const nlohmann::json czas = store.get("lifeCzasZapisu");
    const bool czasCzytelny = czas.is_number() && std::isfinite(czas.get<double>());
    // Without a usable stamp the time away is unknown, so counting starts now and this load adds
    // no energy.
    lifeCzasZapisu = czasCzytelny ? czas.get<double>() : teraz();
    if (!czasCzytelny && !czas.is_null()) store.keepUnreadable("lifeCzasZapisu");
    aktualizujZycia();
}

void ManagerZyc::aktualizujZycia() {
    // Before the load there is nothing to save; going on would replace the stored batteries with
    // an empty list.
    if (!life) return;
    const double now = teraz();
    // A clock set backwards gains nothing and takes nothing away.
    const double uplynelo = std::max(0.0, now - lifeCzasZapisu);
    // Fractions are kept, so frequent updates lose nothing: 30 minutes is 1800000 / 360000 = 5
    // units, taking 20 to 25, and one minute adds a sixth of a unit.
    life = wZakresie(*life + uplynelo / kMsNaJednostke);
    // The stamp moves even when the clock went backwards, so regeneration continues from the new
    // time instead of waiting for the old one.
    lifeCzasZapisu = now;

    platform::Store& store = zapisZyc();
    store.set("life", *life);
    store.set("lifeCzasZapisu", lifeCzasZapisu);
    nlohmann::json baterie = nlohmann::json::array();
    for (const RekordBaterii& b : zuzyteBaterie) baterie.push_back(bateriaDoJson(b));
    store.set("zuzyteBaterie", std::move(baterie));

    // The screen is looked up at each update because it may have changed since the load; null
    // means that the current one shows no energy.
    if (_game)
        if (IWidokZyc* widok = _game()) widok->odswiezZycia(*life);
    store.flush();
}

void ManagerZyc::dodajZycia(double ile) {
    if (!life || !std::isfinite(ile)) return;
    life = wZakresie(*life + ile);
}

void ManagerZyc::zatwierdzZebrane() {
    if (life) life = wZakresie(*life + zebraneZycia);
    zuzyteBaterie.insert(zuzyteBaterie.end(), zebraneBaterie.begin(), zebraneBaterie.end());
    // Emptied once they are moved over, so a second call neither adds the energy nor records the
    // batteries again.
    zebraneBaterie.clear();
    zebraneZycia = 0.0;
    aktualizujZycia();
}
