#include "platform/physics/Shape.h"

#include "platform/physics/Body.h"

#include <chipmunk/chipmunk_unsafe.h>

#include <stdexcept>

namespace platform::physics {

Shape::Shape(Body& body, double radius, cpVect offset, const Material& material)
    : body_(body), kind_(Kind::Circle), material_(material), baseRadius_(radius), baseOffset_(offset) {
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        throw std::invalid_argument("Shape: a circle needs a positive radius");
    }
    shape_ = cpCircleShapeNew(body.raw(), radius, offset);
    cpShapeSetUserData(shape_, this);
    cpShapeSetElasticity(shape_, material.elasticity);
    cpShapeSetFriction(shape_, material.dynamicFriction);
    cpShapeSetSensor(shape_, cpFalse);
}

Shape::Shape(Body& body, std::span<const cpVect> vertices, const Material& material)
    : body_(body), kind_(Kind::Polygon), material_(material) {
    if (vertices.size() < 3) {
        throw std::invalid_argument("Shape: a polygon needs at least three vertices");
    }
    for (const cpVect& v : vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            throw std::invalid_argument("Shape: polygon vertex is not finite");
        }
    }
    std::vector<cpVect> input(vertices.begin(), vertices.end());
    baseVertices_.resize(input.size());
    const int count = cpConvexHull(static_cast<int>(input.size()), input.data(), baseVertices_.data(), nullptr, 0.0);
    baseVertices_.resize(static_cast<std::size_t>(count));
    if (count < 3 || !(cpAreaForPoly(count, baseVertices_.data(), 0.0) > 0.0)) {
        throw std::invalid_argument("Shape: polygon has no area");
    }
    shape_ = cpPolyShapeNewRaw(body.raw(), count, baseVertices_.data(), 0.0);
    cpShapeSetUserData(shape_, this);
    cpShapeSetElasticity(shape_, material.elasticity);
    cpShapeSetFriction(shape_, material.dynamicFriction);
    cpShapeSetSensor(shape_, cpFalse);
}

Shape::~Shape() { cpShapeFree(shape_); }

Shape* Shape::fromRaw(const cpShape* shape) { return static_cast<Shape*>(cpShapeGetUserData(shape)); }

double Shape::area() const {
    if (kind_ == Kind::Circle) {
        const double r = radius();
        return CP_PI * r * r;
    }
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
    return cpvmult(cpCentroidForPoly(static_cast<int>(baseVertices_.size()), baseVertices_.data()), scale_);
}

double Shape::momentAboutCentroid(double mass) const {
    if (kind_ == Kind::Circle) {
        return cpMomentForCircle(mass, 0.0, radius(), cpvzero);
    }
    std::vector<cpVect> verts(baseVertices_.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        verts[i] = cpvmult(baseVertices_[i], scale_);
    }
    return cpMomentForPoly(mass, static_cast<int>(verts.size()), verts.data(), cpvneg(centroid()), 0.0);
}

double Shape::radius() const { return kind_ == Kind::Circle ? baseRadius_ * scale_ : 0.0; }

void Shape::setCollisionType(cpCollisionType type) { cpShapeSetCollisionType(shape_, type); }

cpCollisionType Shape::collisionType() const { return cpShapeGetCollisionType(shape_); }

void Shape::scale(double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) {
        throw std::invalid_argument("Shape: scale must be positive");
    }
    scale_ = factor;
    if (kind_ == Kind::Circle) {
        cpCircleShapeSetRadius(shape_, baseRadius_ * factor);
        cpCircleShapeSetOffset(shape_, cpvmult(baseOffset_, factor));
    } else {
        std::vector<cpVect> verts(baseVertices_.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            verts[i] = cpvmult(baseVertices_[i], factor);
        }
        cpPolyShapeSetVertsRaw(shape_, static_cast<int>(verts.size()), verts.data());
    }
}

}  // namespace platform::physics
