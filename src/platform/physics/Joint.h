#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>

namespace platform::physics {

class Body;
class Space;

// A constraint between two bodies: a distance joint (rigid when min = max) or
// a pivot. A finite break force makes it breakable: after a sub-step in which
// impulse / dt exceeded it, the space takes it out and tells its break
// listeners. The object stays with its owner and can be added again.
// Anchors and lengths must be finite (std::invalid_argument otherwise).
class Joint {
public:
    static std::unique_ptr<Joint> distance(Body& a, Body& b, cpVect anchorA, cpVect anchorB, double min, double max);
    static std::unique_ptr<Joint> pivot(Body& a, Body& b, cpVect anchorA, cpVect anchorB);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    // Infinity (the default) never breaks.
    void setBreakForce(double force);
    double breakForce() const { return breakForce_; }
    bool breakable() const;
    // The impulse the solver applied in the last sub-step.
    double impulse() const { return cpConstraintGetImpulse(constraint_); }

    Body* bodyA() const { return a_; }
    Body* bodyB() const { return b_; }
    // The space the joint was added to; it is active once both bodies are
    // in that space too, and waiting for them until then.
    Space* space() const { return space_; }
    bool active() const { return space_ != nullptr && !waiting_; }
    bool waiting() const { return waiting_; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    cpConstraint* raw() const { return constraint_; }

private:
    friend class Body;
    friend class Space;
    Joint(Body& a, Body& b, cpConstraint* constraint);
    void forgetBody(Body& body);

    Body* a_;
    Body* b_;
    cpConstraint* constraint_;
    Space* space_ = nullptr;
    bool waiting_ = false;
    double breakForce_ = INFINITY;
    void* userData_ = nullptr;
};

}  // namespace platform::physics
