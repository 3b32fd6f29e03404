/*
 * Wraps one Chipmunk body together with the shapes it owns and the joints attached to it. Shapes
 * are added first, then build() sets the type and derives the mass, and only then may the body
 * enter a space; after that, adding and building throw. Values from callers pass through finite()
 * before they reach the engine. Impulses spread over time are collected in the spread fields and
 * paid out step by step in pushFor().
 */
#include "platform/physics/Body.h"

#include "platform/physics/Finite.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <stdexcept>

namespace platform::physics {

// The mass starts at zero and is set by updateMass(). The user data points back to this object,
// which is what fromRaw() reads.
Body::Body() : body_(cpBodyNew(0.0, 0.0)) { cpBodySetUserData(body_, this); }

// The order matters: the body leaves its space while its shapes still exist, joints drop their
// reference to it, and the shapes go before the engine body they are attached to.
Body::~Body() {
    if (space_) {
        space_->remove(*this);
    }
    for (Joint* joint : joints_) {
        joint->forgetBody(*this);
    }
    shapes_.clear();
    cpBodyFree(body_);
}

Body* Body::fromRaw(const cpBody* body) { return static_cast<Body*>(cpBodyGetUserData(body)); }

Shape& Body::addCircle(double radius, cpVect offset, const Material& material) {
    if (space_) {
        throw std::logic_error("Body: shapes are added before the body enters a space");
    }
    shapes_.push_back(std::unique_ptr<Shape>(new Shape(*this, radius, offset, material)));
    // A new shape takes the stored type, so setCollisionType() may be called before or after
    // shapes are added.
    shapes_.back()->setCollisionType(collisionType_);
    // The reference stays good when more shapes are added, because the vector moves only the
    // owning pointers.
    return *shapes_.back();
}

Shape& Body::addPolygon(std::span<const cpVect> vertices, const Material& material) {
    if (space_) {
        throw std::logic_error("Body: shapes are added before the body enters a space");
    }
    shapes_.push_back(std::unique_ptr<Shape>(new Shape(*this, vertices, material)));
    shapes_.back()->setCollisionType(collisionType_);
    return *shapes_.back();
}

void Body::build(BodyType type) {
    if (space_) {
        throw std::logic_error("Body: built before it enters a space");
    }
    type_ = type;
    // Ends up true only for a dynamic body with at least one circle whose material has rolling
    // friction.
    rolls_ = false;
    if (type == BodyType::Dynamic) {
        for (const auto& shape : shapes_) {
            rolls_ = rolls_ || (shape->kind() == Shape::Kind::Circle && shape->material().rollingFriction > 0.0);
        }
    }
    switch (type) {
        case BodyType::Static:
            cpBodySetType(body_, CP_BODY_TYPE_STATIC);
            break;
        case BodyType::Kinematic:
            cpBodySetType(body_, CP_BODY_TYPE_KINEMATIC);
            break;
        case BodyType::Dynamic:
            cpBodySetType(body_, CP_BODY_TYPE_DYNAMIC);
            break;
    }
    // Has to follow the type switch: updateMass() hands values to the engine only for a dynamic
    // body, and cpBodySetType() resets the mass when it makes a body dynamic.
    updateMass();
}

// Two passes, since the moment needs the finished centroid. Masses 1 at x = 0 and 3 at x = 4 give
// a centroid of 3, and their distances add 1 * 9 + 3 * 1 = 12 to the shapes' own moments.
void Body::updateMass() {
    mass_ = 0.0;
    cpVect weighted = cpvzero;
    for (const auto& shape : shapes_) {
        const double m = shape->mass();
        mass_ += m;
        weighted = cpvadd(weighted, cpvmult(shape->centroid(), m));
    }
    centroid_ = mass_ > 0.0 ? cpvmult(weighted, 1.0 / mass_) : cpvzero;
    moment_ = 0.0;
    for (const auto& shape : shapes_) {
        const double m = shape->mass();
        moment_ += shape->momentAboutCentroid(m) + m * cpvlengthsq(cpvsub(shape->centroid(), centroid_));
    }
    // The fields are computed for every type, but Chipmunk accepts a mass and a moment only on
    // dynamic bodies.
    if (type_ == BodyType::Dynamic) {
        // A shapeless dynamic body still needs a usable mass for the solver.
        cpBodySetMass(body_, mass_ > 0.0 ? mass_ : 1.0);
        cpBodySetMoment(body_, moment_ > 0.0 ? moment_ : 1.0);
        cpBodySetCenterOfGravity(body_, centroid_);
    }
}

void Body::scaleShapes(double factor) {
    if (!(finite(factor, "Body shape scale") > 0.0)) {
        throw std::invalid_argument("Body shape scale must be positive");
    }
    for (const auto& shape : shapes_) {
        shape->scale(factor);
    }
    // Scaling changes the shapes that mass, centroid and moment are derived from, so these are
    // worked out again.
    updateMass();
    reindexStatic();
}

void Body::setCollisionType(cpCollisionType type) {
    collisionType_ = type;
    for (const auto& shape : shapes_) {
        shape->setCollisionType(type);
    }
}

void Body::setPosition(cpVect position) {
    cpBodySetPosition(body_, finite(position, "Body position"));
    reindexStatic();
}

void Body::setAngle(double radians) {
    cpBodySetAngle(body_, finite(radians, "Body angle"));
    reindexStatic();
}

void Body::setPose(cpVect position, double radians) {
    // Both values are checked before the first engine call.
    finite(position, "Body position");
    finite(radians, "Body angle");
    // The engine turns a body about its centre of gravity but places it by
    // its origin at the angle it has: turned first, then placed, its origin
    // lands on `position` whatever its centre of gravity and its angle before.
    cpBodySetAngle(body_, radians);
    cpBodySetPosition(body_, position);
    reindexStatic();
}

void Body::reindexStatic() {
    // The engine refreshes the shapes of moving bodies in each step but not those of static ones,
    // so a static body that was moved or scaled would keep colliding at its old place.
    if (space_ && type_ == BodyType::Static) {
        // Inside a step the index is rebuilt once the sub-step is over.
        space_->postStep([this] {
            // Asked again because the body may have left the space before the queued call runs.
            if (space_) {
                cpSpaceReindexShapesForBody(space_->raw(), body_);
            }
        });
    }
}

void Body::setVelocity(cpVect velocity) { cpBodySetVelocity(body_, finite(velocity, "Body velocity")); }

void Body::setAngularVelocity(double w) { cpBodySetAngularVelocity(body_, finite(w, "Body angular velocity")); }

void Body::setTorque(double torque) { cpBodySetTorque(body_, finite(torque, "Body torque")); }

void Body::setForce(cpVect force) { cpBodySetForce(body_, finite(force, "Body force")); }

void Body::stop() {
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0.0);
    cpBodySetForce(body_, cpvzero);
    cpBodySetTorque(body_, 0.0);
    // The bias velocities, with which the solver pushes overlapping bodies apart, are written
    // straight to the struct.
    body_->v_bias = cpvzero;
    body_->w_bias = 0.0;
    // Without dropping what is still spread, pushFor() would set the body moving again.
    spreadImpulse_ = cpvzero;
    spreadAngularImpulse_ = 0.0;
    spreadSeconds_ = 0.0;
    for (const auto& shape : shapes_) {
        cpShapeSetSurfaceVelocity(shape->raw(), cpvzero);
    }
}

// Acts at the centre of gravity, so it changes the velocity but adds no spin.
void Body::applyImpulse(cpVect impulse) {
    cpBodyApplyImpulseAtWorldPoint(body_, finite(impulse, "Body impulse"),
                                   cpBodyLocalToWorld(body_, cpBodyGetCenterOfGravity(body_)));
}

void Body::applyImpulseAtWorldPoint(cpVect impulse, cpVect point) {
    finite(impulse, "Body impulse");
    cpBodyApplyImpulseAtWorldPoint(body_, impulse, finite(point, "Body impulse point"));
}

void Body::applyImpulseOver(cpVect impulse, cpVect point, double seconds) {
    finite(impulse, "Body impulse");
    finite(point, "Body impulse point");
    if (!(finite(seconds, "Body impulse time") >= 0.0)) {
        throw std::invalid_argument("Body impulse time must not be negative");
    }
    // Spreading needs engine steps and a body that responds to forces; otherwise the impulse is
    // applied at once.
    if (!space_ || type_ != BodyType::Dynamic || seconds == 0.0) {
        cpBodyApplyImpulseAtWorldPoint(body_, impulse, point);
        return;
    }
    // Overlapping calls merge into one push over the longer time: 10 with 0.5 seconds left plus 4
    // over 0.2 becomes 14 over 0.5.
    spreadImpulse_ = cpvadd(spreadImpulse_, impulse);
    // The lever arm is taken now, from the centroid's present world position, and is not updated
    // as the body moves.
    spreadAngularImpulse_ += cpvcross(cpvsub(point, localToWorld(centroid_)), impulse);
    spreadSeconds_ = std::max(spreadSeconds_, seconds);
}

// One engine step of h seconds takes its share of what is spread.
void Body::pushFor(double h) {
    if (spreadSeconds_ <= 0.0) return;
    // An impulse of 6 over 0.3 seconds with h = 0.1 takes shares of 1/3, 1/2 and 1, each a force
    // of 20, which adds up to 6. A step longer than the time left takes all the rest.
    const double share = std::min(h, spreadSeconds_) / spreadSeconds_;
    // Added to the force already there, so one set through setForce() still counts. It must happen
    // before the engine turns forces into velocity for this step.
    body_->f = cpvadd(body_->f, cpvmult(spreadImpulse_, share / h));
    body_->t += spreadAngularImpulse_ * share / h;
    spreadImpulse_ = cpvmult(spreadImpulse_, 1.0 - share);
    spreadAngularImpulse_ *= 1.0 - share;
    spreadSeconds_ -= h;
    // The small tolerance treats a leftover from rounding as finished, so no further tiny push
    // follows.
    if (share >= 1.0 || spreadSeconds_ <= 1e-12) {
        spreadImpulse_ = cpvzero;
        spreadAngularImpulse_ = 0.0;
        spreadSeconds_ = 0.0;
    }
}

}  // namespace platform::physics
