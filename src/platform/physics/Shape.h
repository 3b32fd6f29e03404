#pragma once

#include "platform/physics/Material.h"

#include <chipmunk/chipmunk.h>

#include <memory>
#include <span>
#include <vector>

namespace platform::physics {

class Body;

// One collision shape of a body (circle or convex polygon). Owned by its
// body; it enters and leaves a space with the body. The unscaled geometry is
// kept so that scale() is always relative to the shape as built.
class Shape {
public:
    enum class Kind { Circle, Polygon };

    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    Kind kind() const { return kind_; }
    const Material& material() const { return material_; }
    // Area, centroid and mass at the current scale.
    double area() const;
    cpVect centroid() const;
    double mass() const { return material_.density * area() * kMassPerDensityArea; }
    // Moment of inertia about the shape's own centroid for the given mass.
    double momentAboutCentroid(double mass) const;
    // Circle radius at the current scale (0 for polygons).
    double radius() const;

    void setCollisionType(cpCollisionType type);
    cpCollisionType collisionType() const;
    // Scales the geometry built with the shape about the body's origin.
    void scale(double factor);

    Body& body() const { return body_; }
    cpShape* raw() const { return shape_; }
    static Shape* fromRaw(const cpShape* shape);

private:
    friend class Body;
    friend class Space;
    Shape(Body& body, double radius, cpVect offset, const Material& material);
    Shape(Body& body, std::span<const cpVect> vertices, const Material& material);
    static const Material& checked(const Material& material);
    void applyMaterial();

    Body& body_;
    Kind kind_;
    Material material_;
    cpShape* shape_ = nullptr;
    double baseRadius_ = 0.0;
    cpVect baseOffset_{0, 0};
    std::vector<cpVect> baseVertices_;
    double scale_ = 1.0;
    double dynamicFrictionRoot_ = 0.0;
};

}  // namespace platform::physics
