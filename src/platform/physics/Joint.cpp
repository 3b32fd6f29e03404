#include "platform/physics/Joint.h"

#include "platform/physics/Body.h"
#include "platform/physics/Finite.h"
#include "platform/physics/Space.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::physics {

namespace {

// The engine keeps a body's joints in a list threaded through both ends: a
// joint from a body to itself corrupts it.
void requireTwoBodies(const Body& a, const Body& b) {
    if (&a == &b) {
        throw std::invalid_argument("Joint: a joint ties two different bodies, not a body to itself");
    }
}

}  // namespace

Joint::Joint(Body& a, Body& b, cpConstraint* constraint, cpVect anchorA, cpVect anchorB, double min, double max)
    : a_(&a), b_(&b), constraint_(constraint), anchorA_(anchorA), anchorB_(anchorB), min_(min), max_(max) {
    cpConstraintSetUserData(constraint_, this);
    a.joints_.push_back(this);
    b.joints_.push_back(this);
}

std::unique_ptr<Joint> Joint::distance(Body& a, Body& b, cpVect anchorA, cpVect anchorB, double min, double max) {
    requireTwoBodies(a, b);
    finite(anchorA, "Joint anchor A");
    finite(anchorB, "Joint anchor B");
    finiteNotNegative(min, "Joint minimum length");
    if (finiteNotNegative(max, "Joint maximum length") < min) {
        throw std::invalid_argument("Joint: the maximum length is below the minimum");
    }
    // The engine's slide joint does nothing while the distance is within its
    // range, even at min = max, so a rigid joint is a pin: it acts every step
    // and keeps its impulse from one step to the next.
    cpConstraint* c = nullptr;
    if (min == max) {
        c = cpPinJointNew(a.raw(), b.raw(), anchorA, anchorB);
        cpPinJointSetDist(c, min);
    } else {
        c = cpSlideJointNew(a.raw(), b.raw(), anchorA, anchorB, min, max);
        cpConstraintSetPreSolveFunc(c, &Joint::holdTaut);
        cpConstraintSetPostSolveFunc(c, &Joint::restoreLength);
    }
    return std::unique_ptr<Joint>(new Joint(a, b, c, anchorA, anchorB, min, max));
}

// A slide joint pulls only once it is past its longest, so a rope hanging
// taut at its full length would let go every other step and be caught again
// with a jolt. While the joint is within kTautTolerance of its longest, its
// longest is set just under the distance for the engine's pre-step: it pulls
// (never pushes), keeps its impulse from step to step, and gives back what it
// has not used. The real length returns after the solve.
void Joint::holdTaut(cpConstraint* c, cpSpace*) {
    auto* joint = static_cast<Joint*>(cpConstraintGetUserData(c));
    const double d = joint->length();
    if (d > joint->max_ - kTautTolerance && d <= joint->max_) {
        cpSlideJointSetMax(c, std::max(joint->min_, d - 1e-9));
    }
}

void Joint::restoreLength(cpConstraint* c, cpSpace*) {
    auto* joint = static_cast<Joint*>(cpConstraintGetUserData(c));
    cpSlideJointSetMax(c, joint->max_);
}

std::unique_ptr<Joint> Joint::pivot(Body& a, Body& b, cpVect anchorA, cpVect anchorB) {
    requireTwoBodies(a, b);
    finite(anchorA, "Joint anchor A");
    finite(anchorB, "Joint anchor B");
    return std::unique_ptr<Joint>(new Joint(a, b, cpPivotJointNew2(a.raw(), b.raw(), anchorA, anchorB), anchorA, anchorB, 0, 0));
}

Joint::~Joint() {
    if (space_) {
        space_->remove(*this);
    }
    for (Body* body : {a_, b_}) {
        if (body) {
            auto& list = body->joints_;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
    }
    cpConstraintFree(constraint_);
}

void Joint::setBreakForce(double force) {
    if (std::isnan(force) || force < 0.0) {
        throw std::invalid_argument("Joint break force must be a number of at least 0 (infinity: never breaks)");
    }
    breakForce_ = force;
}

double Joint::length() const {
    if (!a_ || !b_) {
        return 0.0;
    }
    return cpvdist(a_->localToWorld(anchorA_), b_->localToWorld(anchorB_));
}

bool Joint::breakable() const { return std::isfinite(breakForce_); }

void Joint::forgetBody(Body& body) {
    if (space_) {
        space_->remove(*this);
    }
    if (a_ == &body) {
        a_ = nullptr;
    }
    if (b_ == &body) {
        b_ = nullptr;
    }
}

void Joint::forgetImpulse() {
    if (cpConstraintIsPinJoint(constraint_)) {
        reinterpret_cast<cpPinJoint*>(constraint_)->jnAcc = 0;
    } else if (cpConstraintIsSlideJoint(constraint_)) {
        reinterpret_cast<cpSlideJoint*>(constraint_)->jnAcc = 0;
    } else if (cpConstraintIsPivotJoint(constraint_)) {
        reinterpret_cast<cpPivotJoint*>(constraint_)->jAcc = cpvzero;
    }
}

}  // namespace platform::physics
