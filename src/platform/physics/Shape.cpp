/*
 * Builds a Chipmunk circle or convex polygon on a body and works out its area, centroid and
 * moment. The constructors check every input before they create the engine shape, so a refusal
 * leaves nothing to free. The geometry as built is kept, and scale() rewrites the engine shape
 * from it. The engine shape's user data points back to this object, which lets code holding only a
 * cpShape reach it.
 */
#include "platform/physics/Shape.h"

#include "platform/physics/Body.h"
#include "platform/physics/Finite.h"

#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <stdexcept>

namespace platform::physics {

Shape::Shape(Body& body, double radius, cpVect offset, const Material& material)
    : body_(body), kind_(Kind::Circle), material_(checked(material)), baseRadius_(radius), baseOffset_(offset) {
    if (!(finite(radius, "Shape circle radius") > 0.0)) {
        throw std::invalid_argument("Shape: a circle needs a positive radius");
    }
    finite(offset, "Shape circle offset");
    shape_ = cpCircleShapeNew(body.raw(), radius, offset);
    cpShapeSetUserData(shape_, this);
    applyMaterial();
}

Shape::Shape(Body& body, std::span<const cpVect> vertices, const Material& material)
    : body_(body), kind_(Kind::Polygon), material_(checked(material)) {
    if (vertices.size() < 3) {
        throw std::invalid_argument("Shape: a polygon needs at least three vertices");
    }
    for (const cpVect& v : vertices) {
        finite(v, "Shape polygon vertex");
    }
    std::vector<cpVect> input(vertices.begin(), vertices.end());
    // The hull reads one vertex past the points it is given (the pivot of an
    // empty partition): one spare slot.
    baseVertices_.resize(input.size() + 1);
    // The hull drops inner points and points along an edge, so count can be below the input size:
    // a square's corners plus its middle give 4, not 5. A concave outline becomes its hull.
    const int count = cpConvexHull(static_cast<int>(input.size()), input.data(), baseVertices_.data(), nullptr, 0.0);
    baseVertices_.resize(static_cast<std::size_t>(count));
    // Points on one line, or all equal, end here.
    if (count < 3 || !(cpAreaForPoly(count, baseVertices_.data(), 0.0) > 0.0)) {
        throw std::invalid_argument("Shape: polygon has no area");
    }
    // The raw call takes the vertices as they are, so they must already be convex and in the
    // hull's winding.
    shape_ = cpPolyShapeNewRaw(body.raw(), count, baseVertices_.data(), 0.0);
    cpShapeSetUserData(shape_, this);
    applyMaterial();
}

// Freeing does not take the shape out of a space, so it must have left before this runs.
Shape::~Shape() { cpShapeFree(shape_); }

const Material& Shape::checked(const Material& m) {
    finiteNotNegative(m.elasticity, "Material elasticity");
    finiteNotNegative(m.dynamicFriction, "Material dynamic friction");
    finiteNotNegative(m.staticFriction, "Material static friction");
    finiteNotNegative(m.density, "Material density");
    finiteNotNegative(m.rollingFriction, "Material rolling friction");
    return m;
}

// The engine multiplies the two shapes' values on every contact, so each
// shape holds the roots: the products are the geometric means the rule asks
// for. Friction is the static one; a sliding contact gets the dynamic one in
// the space's pre-solve, from the cached root.
void Shape::applyMaterial() {
    cpShapeSetElasticity(shape_, std::sqrt(material_.elasticity));
    // Static frictions 0.8 and 0.2 give a contact sqrt(0.8) x sqrt(0.2) = 0.4.
    cpShapeSetFriction(shape_, std::sqrt(material_.staticFriction));
    dynamicFrictionRoot_ = std::sqrt(material_.dynamicFriction);
    cpShapeSetSensor(shape_, cpFalse);
}

Shape* Shape::fromRaw(const cpShape* shape) { return static_cast<Shape*>(cpShapeGetUserData(shape)); }

double Shape::area() const {
    if (kind_ == Kind::Circle) {
        const double r = radius();
        return CP_PI * r * r;
    }
    // The engine's vertices already carry the scale, so it is not applied again: at scale 2 the
    // area is four times the built one.
    const int count = cpPolyShapeGetCount(shape_);
    std::vector<cpVect> verts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        verts[static_cast<std::size_t>(i)] = cpPolyShapeGetVert(shape_, i);
    }
    return cpAreaForPoly(count, verts.data(), 0.0);
}

cpVect Shape::centroid() const {
    if (kind_ == Kind::Circle) {
        return cpvmult(baseOffset_, scale_);
    }
    // Scaling about the origin moves the centroid by the same factor, so scaling the result equals
    // scaling each vertex first.
    return cpvmult(cpCentroidForPoly(static_cast<int>(baseVertices_.size()), baseVertices_.data()), scale_);
}

double Shape::momentAboutCentroid(double mass) const {
    if (kind_ == Kind::Circle) {
        // An inner radius of 0 means a solid disc, and the zero offset leaves out the circle's
        // place on the body: mass 2 and radius 10 give 2 x 100 / 2 = 100.
        return cpMomentForCircle(mass, 0.0, radius(), cpvzero);
    }
    std::vector<cpVect> verts(baseVertices_.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        verts[i] = cpvmult(baseVertices_[i], scale_);
    }
    // The offset shifts the centroid onto the origin; without it the moment would be about the
    // body's origin.
    return cpMomentForPoly(mass, static_cast<int>(verts.size()), verts.data(), cpvneg(centroid()), 0.0);
}

double Shape::radius() const { return kind_ == Kind::Circle ? baseRadius_ * scale_ : 0.0; }

void Shape::setCollisionType(cpCollisionType type) { cpShapeSetCollisionType(shape_, type); }

cpCollisionType Shape::collisionType() const { return cpShapeGetCollisionType(shape_); }

void Shape::scale(double factor) {
    if (!(finite(factor, "Shape scale") > 0.0)) {
        throw std::invalid_argument("Shape: scale must be positive");
    }
    // The factor replaces the earlier one and does not multiply it: scale(2), then scale(3),
    // leaves a circle built with radius 5 at 15.
    scale_ = factor;
    if (kind_ == Kind::Circle) {
        cpCircleShapeSetRadius(shape_, baseRadius_ * factor);
        cpCircleShapeSetOffset(shape_, cpvmult(baseOffset_, factor));
    } else {
        std::vector<cpVect> verts(baseVertices_.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            verts[i] = cpvmult(baseVertices_[i], factor);
        }
        // A positive factor keeps the polygon convex and its winding unchanged, so no new hull is
        // needed.
        cpPolyShapeSetVertsRaw(shape_, static_cast<int>(verts.size()), verts.data());
    }
}

}  // namespace platform::physics
