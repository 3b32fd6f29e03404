#pragma once

#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"

#include <chipmunk/chipmunk.h>

#include <memory>
#include <span>
#include <vector>

namespace platform::physics {

class Joint;
class Space;

enum class BodyType { Dynamic, Kinematic, Static };

// A rigid body with the shapes it owns. Build it (shapes, then build() with
// its type) before it enters a space: mass, centroid and moment come from the
// shapes then, and stay finite for static and kinematic bodies too. A body
// belongs to at most one space; it enters and leaves with its shapes, and
// leaving takes its joints out of the space as well. A body is never
// destroyed while its space is inside a step. Every real number given to a
// body (pose, velocities, forces, impulses, geometry, scale) must be finite
// and within float range, or std::invalid_argument is thrown and nothing
// changes.
class Body {
public:
    Body();
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Shape& addCircle(double radius, cpVect offset, const Material& material);
    Shape& addPolygon(std::span<const cpVect> vertices, const Material& material);
    // Sets the type and computes mass, centroid and moment from the shapes.
    void build(BodyType type);

    BodyType type() const { return type_; }
    double mass() const { return mass_; }
    double moment() const { return moment_; }
    cpVect centroid() const { return centroid_; }
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }
    // Scales every shape about the body's origin, relative to the shapes as
    // built; mass, centroid and moment follow the new shapes.
    void scaleShapes(double factor);
    // The body's collision type: every shape has it, those added later too.
    void setCollisionType(cpCollisionType type);
    cpCollisionType collisionType() const { return collisionType_; }

    cpVect position() const { return cpBodyGetPosition(body_); }
    void setPosition(cpVect position);
    double angle() const { return cpBodyGetAngle(body_); }
    // Turns the body about its centre of gravity: its origin moves unless
    // the two coincide.
    void setAngle(double radians);
    // The origin at `position`, turned by `radians`, whatever the pose
    // before: both are checked before either is set.
    void setPose(cpVect position, double radians);
    cpVect velocity() const { return cpBodyGetVelocity(body_); }
    void setVelocity(cpVect velocity);
    double angularVelocity() const { return cpBodyGetAngularVelocity(body_); }
    void setAngularVelocity(double w);
    void setTorque(double torque);
    void setForce(cpVect force);
    // At rest where it is: no velocity, spin, force or torque, no surface
    // velocity on its shapes, and none of the bias velocity the solver's last
    // step left for the next (a body that was in contact carries some).
    void stop();
    // An impulse (world coordinates) at the centre of gravity: no spin.
    void applyImpulse(cpVect impulse);
    void applyImpulseAtWorldPoint(cpVect impulse, cpVect point);
    // An impulse at a world point spread evenly over the next `seconds` of
    // the space's stepping, as a steady force: the solver takes it in as the
    // body moves, where an impulse between steps would first carry the body
    // away from its joints and contacts for a whole engine step (the engine
    // moves bodies before it solves). What is left of an earlier one goes
    // on: the impulses add up and the longer time stands. A body outside a
    // space, or not dynamic, takes the impulse at once.
    void applyImpulseOver(cpVect impulse, cpVect point, double seconds);
    cpVect localToWorld(cpVect local) const { return cpBodyLocalToWorld(body_, local); }
    cpVect worldToLocal(cpVect world) const { return cpBodyWorldToLocal(body_, world); }

    Space* space() const { return space_; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    // Whether rolling friction applies (a dynamic body with a rolling circle).
    bool rolls() const { return rolls_; }

    cpBody* raw() const { return body_; }
    static Body* fromRaw(const cpBody* body);

private:
    friend class Space;
    friend class Joint;
    // Mass, centroid and moment from the shapes as they are; a dynamic body
    // hands them to the engine.
    void updateMass();
    // A static body's shapes are indexed where they were: moving or scaling
    // one rebuilds its index entries.
    void reindexStatic();
    // Its share of the impulses spread over time, as a force for the next
    // engine step of h seconds (the engine clears forces once used).
    void pushFor(double h);

    cpBody* body_;
    BodyType type_ = BodyType::Dynamic;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::vector<Joint*> joints_;
    Space* space_ = nullptr;
    void* userData_ = nullptr;
    double mass_ = 0.0;
    double moment_ = 0.0;
    cpVect centroid_{0, 0};
    bool rolls_ = false;
    cpCollisionType collisionType_ = 0;
    // What is left of the impulses given over time, and of that time.
    cpVect spreadImpulse_{0, 0};
    double spreadAngularImpulse_ = 0.0;
    double spreadSeconds_ = 0.0;
};

}  // namespace platform::physics
