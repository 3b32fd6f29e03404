/*
 * Reads and writes coin counts straight through the store, with no copy held in the manager.
 */
#include "managers/ManagerDodatkowychMonet.h"

#include "platform/store/Store.h"

ManagerDodatkowychMonet& ManagerDodatkowychMonet::instance() {
    static ManagerDodatkowychMonet manager;
    return manager;
}

void ManagerDodatkowychMonet::wczytaj() { platform::Store::open(STORE); }

unsigned ManagerDodatkowychMonet::ileMonet(unsigned nrPlanszy) {
    const nlohmann::json v = platform::Store::open(STORE).get(klucz(nrPlanszy), 0);
    // Tested as a double before the unsigned conversion, so a stored -1 gives 0 rather than
    // wrapping to a huge count; 1000 still passes.
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1000) {
        return 0;
    }
    return v.get<unsigned>();
}

void ManagerDodatkowychMonet::ustawMonety(unsigned nrPlanszy, unsigned ile) {
    platform::Store& store = platform::Store::open(STORE);
    store.set(klucz(nrPlanszy), ile);
    store.flush();
}
