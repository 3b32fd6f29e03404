#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>

namespace platform::physics {

class Body;
class Space;

// A constraint between two bodies: a distance joint (rigid when min = max) or
// a pivot. A finite break force makes it breakable: after a step of its space
// in which the force it carried (the impulses of that step's engine steps
// summed, over the step's length) exceeded it, the space takes it out and
// tells its break listeners. The object stays with its owner and can be added
// again.
// Anchors and lengths must be finite (std::invalid_argument otherwise).
class Joint {
public:
    // How close to its longest a rope joint counts as taut (px).
    static constexpr double kTautTolerance = 0.05;

    // Keeps the anchors (body-local) between min and max apart. With min =
    // max it is rigid and always acts (a pin); with min < max it acts only
    // while the distance is outside that range, like a rope.
    static std::unique_ptr<Joint> distance(Body& a, Body& b, cpVect anchorA, cpVect anchorB, double min, double max);
    static std::unique_ptr<Joint> pivot(Body& a, Body& b, cpVect anchorA, cpVect anchorB);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    // Infinity (the default) never breaks.
    void setBreakForce(double force);
    double breakForce() const { return breakForce_; }
    bool breakable() const;
    // The impulse the solver applied in the space's last engine step.
    double impulse() const { return cpConstraintGetImpulse(constraint_); }
    // The force it carried over the space's last step, what the break force
    // is held to (0 before its first step).
    double force() const { return force_; }

    cpVect anchorA() const { return anchorA_; }
    cpVect anchorB() const { return anchorB_; }
    double minLength() const { return min_; }
    double maxLength() const { return max_; }
    // The anchors' distance now (0 for a joint whose body is gone).
    double length() const;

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
    Joint(Body& a, Body& b, cpConstraint* constraint, cpVect anchorA, cpVect anchorB, double min, double max);
    static void holdTaut(cpConstraint* c, cpSpace* space);
    static void restoreLength(cpConstraint* c, cpSpace* space);
    // The impulse the solver carried from step to step is dropped, so that a
    // joint entering a new space solves as it did when it was new.
    void forgetImpulse();
    void forgetBody(Body& body);

    Body* a_;
    Body* b_;
    cpConstraint* constraint_;
    cpVect anchorA_, anchorB_;
    double min_, max_;
    Space* space_ = nullptr;
    bool waiting_ = false;
    double breakForce_ = INFINITY;
    double stepImpulse_ = 0.0;  // summed over the engine steps of the space's step
    double force_ = 0.0;
    void* userData_ = nullptr;
};

}  // namespace platform::physics
