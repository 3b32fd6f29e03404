/*
 * Runs the slowing field over the deformers in the scene's shared list. utworzDeformatory fills
 * that list from the obstacles, and each update sorts the deformers by distance into slowed or
 * outside. Without a scene the methods do nothing.
 */
#include "elementy/sily/Spowalniacz_Fizyka.h"

#include "deformatory/Deformator_Spowalniacz.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "workerSystem/ScenaFizyki.h"

Spowalniacz_Fizyka::Spowalniacz_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y)
    : Sila_Fizyka(simulationWorker, id, x, y) {
    nazwa = "spowalniacz";
}

Spowalniacz_Fizyka::~Spowalniacz_Fizyka() {
    if (!scenaFizyki) {
        return;
    }
    // The scene's deformers can outlive this field, so their pointers to it are cleared; otherwise
    // they would dangle.
    for (Deformator_Spowalniacz& d : scenaFizyki->deformatory) {
        if (d.spowalniacz == this) {
            d.spowalniacz = nullptr;
        }
    }
}

void Spowalniacz_Fizyka::utworzDeformatory() {
    // Clearing first keeps a repeated call from doubling the deformers.
    usunDeformatory();
    if (!scenaFizyki || !przeszkody) {
        return;
    }
    auto& lista = scenaFizyki->deformatory;
    for (const auto& element : *przeszkody) {
        if ((element->typ == "dynamiczna" || element->typ == "przeszkoda-dynamiczna") && element->nazwa != "pilka") {
            lista.emplace_back(*element);
        }
    }
}

void Spowalniacz_Fizyka::usunDeformatory() {
    if (scenaFizyki) {
        scenaFizyki->deformatory.clear();
    }
}

void Spowalniacz_Fizyka::resetujDeformatory() {
    if (!scenaFizyki) {
        return;
    }
    for (Deformator_Spowalniacz& d : scenaFizyki->deformatory) {
        d.reset();
    }
}

void Spowalniacz_Fizyka::update() {
    if (!scenaFizyki) {
        return;
    }
    srodek = cpv(x, y);
    // Squared distances spare a square root: an element at offset (60, 80) gives 10000, which is
    // not below 100 * 100, so it counts as outside.
    const double r2 = static_cast<double>(r) * r;
    for (Deformator_Spowalniacz& d : scenaFizyki->deformatory) {
        pozycjaCiala = d.body->position();
        dx = srodek.x - pozycjaCiala.x;
        dy = srodek.y - pozycjaCiala.y;
        odleglosc = dx * dx + dy * dy;
        if (odleglosc < r2) {
            d.update(*this);
        } else {
            // Runs on every update for each deformer outside, not just at the moment of leaving.
            d.wyjscieZeSpowalniacza(*this);
        }
    }
}
