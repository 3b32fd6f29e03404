#include "platform/physics/Joint.h"

#include "platform/physics/Body.h"
#include "platform/physics/Finite.h"
#include "platform/physics/Space.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::physics {

Joint::Joint(Body& a, Body& b, cpConstraint* constraint) : a_(&a), b_(&b), constraint_(constraint) {
    cpConstraintSetUserData(constraint_, this);
    a.joints_.push_back(this);
    b.joints_.push_back(this);
}

std::unique_ptr<Joint> Joint::distance(Body& a, Body& b, cpVect anchorA, cpVect anchorB, double min, double max) {
    finite(anchorA, "Joint anchor A");
    finite(anchorB, "Joint anchor B");
    finiteNotNegative(min, "Joint minimum length");
    if (finiteNotNegative(max, "Joint maximum length") < min) {
        throw std::invalid_argument("Joint: the maximum length is below the minimum");
    }
    return std::unique_ptr<Joint>(new Joint(a, b, cpSlideJointNew(a.raw(), b.raw(), anchorA, anchorB, min, max)));
}

std::unique_ptr<Joint> Joint::pivot(Body& a, Body& b, cpVect anchorA, cpVect anchorB) {
    finite(anchorA, "Joint anchor A");
    finite(anchorB, "Joint anchor B");
    return std::unique_ptr<Joint>(new Joint(a, b, cpPivotJointNew2(a.raw(), b.raw(), anchorA, anchorB)));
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

}  // namespace platform::physics
