/*
 * Takes level buttons from the front of a queue and returns them to its end, so the
 * longest-waiting spare is reused first.
 */
#include "managers/ManagerButtonow.h"

#include "ui/PlanszowyButton.h"

ManagerButtonow& ManagerButtonow::instance() {
    static ManagerButtonow pool;
    return pool;
}

void ManagerButtonow::utworz() { pula.push_back(std::make_unique<PlanszowyButton>()); }

std::unique_ptr<PlanszowyButton> ManagerButtonow::pobierz() {
    // Calling front() on an empty deque is undefined, so a button is queued first.
    if (pula.empty()) utworz();
    std::unique_ptr<PlanszowyButton> b = std::move(pula.front());
    pula.pop_front();
    return b;
}

void ManagerButtonow::oddaj(std::unique_ptr<PlanszowyButton> button) {
    if (button) pula.push_back(std::move(button));
}

void ManagerButtonow::wyczysc() { pula.clear(); }
