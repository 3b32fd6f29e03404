/*
 * Stretches one captured frame of motion over ten updates by writing the body's pose.
 * krokSpowolnienia is both the step counter and the state: NIESPOWOLNIONY means idle, and 1 means
 * a start pose is held and the target is still to be captured.
 */
#include "deformatory/Deformator_Spowalniacz.h"

#include "elementy/Przeszkoda_Fizyka.h"

Deformator_Spowalniacz::Deformator_Spowalniacz(Przeszkoda_Fizyka& wlasciciel)
    : wlasciciel(&wlasciciel), body(&wlasciciel.body) {}

void Deformator_Spowalniacz::reset() { krokSpowolnienia = NIESPOWOLNIONY; }

void Deformator_Spowalniacz::update(const Sila_Fizyka& pole) {
    spowalniacz = &pole;
    if (krokSpowolnienia == NIESPOWOLNIONY) {
        // Just entered: the start pose; the body is not moved this time.
        krokSpowolnienia = 1;
        katStartowy = body->angle();
        pozycjaStartowa = body->position();
    } else if (krokSpowolnienia < KROKI) {
        if (krokSpowolnienia == 1) {
            // Where one free physics frame has carried it from the start pose.
            pozycjaDocelowa = body->position();
            katDocelowy = body->angle();
        }
        prowadz(krokSpowolnienia);
        ++krokSpowolnienia;
    } else {
        // The tenth step lands on the target, which becomes the next start pose. Going back to 1
        // makes the next update capture a fresh target.
        prowadz(KROKI);
        katStartowy = body->angle();
        pozycjaStartowa = body->position();
        krokSpowolnienia = 1;
    }
}

void Deformator_Spowalniacz::prowadz(int krok) {
    // From x 100 to 110, krok 3 gives 100 - 3 * (-10) / 10 = 103.
    nowyX = pozycjaStartowa.x - krok * (pozycjaStartowa.x - pozycjaDocelowa.x) / KROKI;
    nowyY = pozycjaStartowa.y - krok * (pozycjaStartowa.y - pozycjaDocelowa.y) / KROKI;
    nowyKat = katStartowy - krok * (katStartowy - katDocelowy) / KROKI;
    body->setAngle(nowyKat);
    body->setPosition(cpv(nowyX, nowyY));
}

void Deformator_Spowalniacz::wyjscieZeSpowalniacza(const Sila_Fizyka& pole) {
    // The state test makes the halving happen once per exit, though this may be called on each
    // STEP outside. The field test ignores the exit from another field.
    if (krokSpowolnienia != NIESPOWOLNIONY && spowalniacz == &pole) {
        body->setVelocity(cpvmult(body->velocity(), 0.5));
        krokSpowolnienia = NIESPOWOLNIONY;
    }
}
