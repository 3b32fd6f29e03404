#pragma once

#include "elementy/Sila_Fizyka.h"

#include <chipmunk/chipmunk.h>

// The slowing field: no body of its own. Every moving element but the ball
// that is within 100 px of its centre is led by its deformer in slow motion;
// leaving the field halves the element's velocity. The deformers of every
// slowing field are the scene's one list, built anew by utworzDeformatory.
class Spowalniacz_Fizyka : public Sila_Fizyka {
public:
    Spowalniacz_Fizyka(SimulationWorker* simulationWorker, unsigned id, double x, double y);
    ~Spowalniacz_Fizyka() override;

    void update() override;
    // One fresh deformer, not slowing anything, for every moving element but the ball.
    void utworzDeformatory() override;
    void usunDeformatory();
    void resetujDeformatory() override;

    int r = 100;
    cpVect srodek = cpvzero;
    cpVect pozycjaCiala = cpvzero;
    double dx = 0.0, dy = 0.0;
    double odleglosc = 0.0;  // squared
};
