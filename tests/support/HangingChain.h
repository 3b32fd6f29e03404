#pragma once

// A chain or rope built straight through the physics bridge, hanging from a
// static anchor and holding a steel box: the links, joint lengths, materials
// and break forces of the game's chains (links 9 x 12, rigid joints of 7,
// break 40000) and parabola ropes (links 3 x 8, joints from g to 1.1 g,
// inner joints break at 20000, the end joints never).
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace fixture {

using platform::physics::Body;
using platform::physics::BodyType;
using platform::physics::Joint;
using platform::physics::Material;
using platform::physics::Space;

struct ChainSetup {
    enum Kind { Chain, Rope } kind = Chain;
    int links = 15;
    double load = 2.0;       // kg
    double swing = 0.0;      // degrees from hanging straight down
    cpVect top{0.0, 0.0};    // the anchor point
};

class HangingChain {
public:
    static constexpr double kGravity = 600.0;

    HangingChain(Space& space, const ChainSetup& setup) : setup_(setup) {
        const bool chain = setup.kind == ChainSetup::Chain;
        const double width = chain ? 3 * 3 : 3;  // chain 9 x 12, rope piece 3 x 8
        const double length = chain ? 12 : 8;
        const double inset = chain ? 3 : 1.5;
        const Material material = chain ? Material{} : Material{0.0, 0.3, 2.0, 5.0, 0.0};
        gap_ = chain ? 7.0 : 5.0;                 // joint length (the rope's shortest)
        stretch_ = chain ? 1.0 : 1.1;             // longest / shortest
        span_ = length - 2 * inset;               // joint point to joint point within a link
        const double breakInner = chain ? 40000 : 20000;
        const double breakEnd = chain ? 40000 : INFINITY;
        const double t = setup.swing / 180.0 * CP_PI;
        const cpVect down{std::sin(t), std::cos(t)};
        const double angle = -t;  // the links' long axis (local y) along `down`: laid out at full length

        anchor.build(BodyType::Static);
        anchor.setPosition(setup.top);
        space.add(anchor);
        for (int i = 0; i < setup.links; ++i) {
            auto link = std::make_unique<Body>();
            link->addPolygon(box(width, length), material);
            link->build(BodyType::Dynamic);
            const double d = gap_ * stretch_ + span_ / 2 + i * (span_ + gap_ * stretch_);
            link->setPose(cpvadd(setup.top, cpvmult(down, d)), angle);
            space.add(*link);
            links.push_back(std::move(link));
        }
        // The steel box: 50 x 60 picture, its polygon, density giving the load.
        const std::vector<cpVect> steel = {{24, 27.5}, {24, -21}, {22, -24}, {-22, -24}, {-24, -21}, {-24, 27.5}};
        const double area = std::fabs(cpAreaForPoly(static_cast<int>(steel.size()), steel.data(), 0.0));
        load.addPolygon(steel, Material{0.1, 0.6, 0.8, setup.load * 1000.0 / area, 0.005});
        load.build(BodyType::Dynamic);
        load.setPose(cpvadd(setup.top, cpvmult(down, restLength() + 30.0)), angle);
        space.add(load);

        const cpVect up{0, -span_ / 2}, low{0, span_ / 2};
        auto join = [&](Body& a, cpVect pa, Body& b, cpVect pb, double breakForce) {
            auto j = Joint::distance(a, b, pa, pb, gap_, gap_ * stretch_);
            j->setBreakForce(breakForce);
            space.add(*j);
            joints.push_back(std::move(j));
        };
        join(anchor, cpvzero, *links.front(), up, breakEnd);
        for (int i = 1; i < setup.links; ++i) {
            join(*links[i - 1], low, *links[i], up, breakInner);
        }
        join(*links.back(), low, load, hook(), breakEnd);
    }

    static std::vector<cpVect> box(double w, double h) {
        return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    }
    static cpVect hook() { return {0, -30}; }

    // Anchor to the load's hook with every joint at its longest.
    double restLength() const { return (setup_.links + 1) * gap_ * stretch_ + setup_.links * span_; }
    double hookDistance() const { return cpvdist(load.localToWorld(hook()), setup_.top); }
    // How far the joints are pulled past their longest, in all.
    double overstretch() const {
        double sum = 0;
        for (const auto& j : joints) {
            sum += std::max(0.0, j->length() - j->maxLength());
        }
        return sum;
    }
    double loadWeight() const { return load.mass() * kGravity; }
    // What joint i carries hanging at rest: the load and the links below it.
    double staticTension(std::size_t i) const {
        const std::size_t below = links.size() - i;
        return (load.mass() + static_cast<double>(below) * links.front()->mass()) * kGravity;
    }
    int broken() const {
        return static_cast<int>(std::count_if(joints.begin(), joints.end(), [](const auto& j) { return !j->active(); }));
    }

    Body anchor;
    std::vector<std::unique_ptr<Body>> links;
    Body load;
    std::vector<std::unique_ptr<Joint>> joints;  // from the anchor down

private:
    ChainSetup setup_;
    double gap_ = 7.0;
    double stretch_ = 1.0;
    double span_ = 6.0;
};

}  // namespace fixture
