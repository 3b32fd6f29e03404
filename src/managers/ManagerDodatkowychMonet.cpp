#include "managers/ManagerDodatkowychMonet.h"

#include "platform/store/Store.h"

ManagerDodatkowychMonet& ManagerDodatkowychMonet::instance() {
    static ManagerDodatkowychMonet manager;
    return manager;
}

void ManagerDodatkowychMonet::wczytaj() { platform::Store::open(STORE); }

unsigned ManagerDodatkowychMonet::ileMonet(unsigned nrPlanszy) {
    platform::Store& store = platform::Store::open(STORE);
    const nlohmann::json v = store.get(klucz(nrPlanszy), 0);
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1000) {
        // An advert's coins replace the entry: what it held now is kept first.
        store.keepUnreadable(klucz(nrPlanszy));
        return 0;
    }
    return v.get<unsigned>();
}

void ManagerDodatkowychMonet::ustawMonety(unsigned nrPlanszy, unsigned ile) {
    platform::Store& store = platform::Store::open(STORE);
    store.set(klucz(nrPlanszy), ile);
    store.flush();
}
