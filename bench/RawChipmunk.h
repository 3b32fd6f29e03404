#pragma once

#include <chipmunk/chipmunk.h>

#include <initializer_list>

namespace bench {

// Gives a space built through the bridge Chipmunk's own collision handling
// back (every pair collides, no callback does anything), so that stepping it
// with cpSpaceStep times the engine alone: the default handler and the
// handler of each listed type with itself.
inline void useChipmunkHandlers(cpSpace* space, std::initializer_list<cpCollisionType> types = {}) {
    auto reset = [](cpCollisionHandler* h) {
        h->beginFunc = [](cpArbiter*, cpSpace*, cpDataPointer) -> cpBool { return cpTrue; };
        h->preSolveFunc = [](cpArbiter*, cpSpace*, cpDataPointer) -> cpBool { return cpTrue; };
        h->postSolveFunc = [](cpArbiter*, cpSpace*, cpDataPointer) {};
        h->separateFunc = [](cpArbiter*, cpSpace*, cpDataPointer) {};
    };
    reset(cpSpaceAddDefaultCollisionHandler(space));
    for (cpCollisionType t : types) {
        reset(cpSpaceAddCollisionHandler(space, t, t));
    }
}

}  // namespace bench
