#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace platform::physics;

namespace {

constexpr double kDt = 1.0 / 120.0;

std::vector<cpVect> box(double w, double h, cpVect at = cpvzero) {
    return {{at.x - w / 2, at.y - h / 2}, {at.x + w / 2, at.y - h / 2}, {at.x + w / 2, at.y + h / 2},
            {at.x - w / 2, at.y + h / 2}};
}

const Material kDead{.elasticity = 0.0};  // nothing bounces off it

// A 400 x 20 static floor centred at y = 100.
void buildFloor(Body& floor) {
    floor.addPolygon(box(400, 20), kDead);
    floor.build(BodyType::Static);
    floor.setPosition({0, 100});
}

// A dynamic bar on two 10 x 10 feet 60 px apart, just above the floor.
void buildBar(Body& bar) {
    bar.addPolygon(box(10, 10, {-30, 0}), kDead);
    bar.addPolygon(box(10, 10, {30, 0}), kDead);
    bar.build(BodyType::Dynamic);
    bar.setPosition({0, 80});
}

// A static anchor at the origin and a 5 px ball 30 px below it, on a rigid
// joint of 30 that is in no space yet.
std::unique_ptr<Joint> buildPendulum(Body& anchor, Body& weight) {
    anchor.build(BodyType::Static);
    weight.addCircle(5, cpvzero, Material{});
    weight.build(BodyType::Dynamic);
    weight.setPosition({0, 30});
    return Joint::distance(anchor, weight, cpvzero, cpvzero, 30, 30);
}

}  // namespace

TEST(PhysicsBody, MassIsDensityTimesAreaOverAThousandForEveryBodyType) {
    struct Case {
        BodyType type;
        const char* name;
    };
    for (const Case c : {Case{BodyType::Dynamic, "dynamic"}, Case{BodyType::Kinematic, "kinematic"},
                         Case{BodyType::Static, "static"}}) {
        SCOPED_TRACE(c.name);
        Material steel;
        steel.density = 3.8;
        Body ball;
        ball.addCircle(10.5, cpvzero, steel);
        ball.build(c.type);
        EXPECT_NEAR(ball.mass(), 1.316, 0.001);
        EXPECT_TRUE(std::isfinite(ball.moment()));
        EXPECT_GT(ball.moment(), 0.0);
    }
    // Two unequal boxes: centroid and moment about it by the parallel-axis rule.
    Material m;
    m.density = 1.0;
    Body body;
    body.addPolygon(box(10, 10, {0, 0}), m);   // 0.1
    body.addPolygon(box(20, 10, {30, 0}), m);  // 0.2
    body.build(BodyType::Dynamic);
    EXPECT_NEAR(body.mass(), 0.3, 1e-9);
    EXPECT_NEAR(body.centroid().x, 20.0, 1e-9);
    const double expected = 0.1 * (100 + 100) / 12 + 0.1 * 400 + 0.2 * (400 + 100) / 12 + 0.2 * 100;
    EXPECT_NEAR(body.moment(), expected, 1e-6);
    EXPECT_NEAR(cpBodyGetMass(body.raw()), 0.3, 1e-9);
}

TEST(PhysicsBody, ImpulseOfThreeSixtyLiftsTheBall) {
    Material steel;
    steel.density = 3.8;
    Body ball;
    ball.addCircle(10.5, cpvzero, steel);
    ball.build(BodyType::Dynamic);
    ball.applyImpulse({0, -360});
    EXPECT_NEAR(ball.velocity().y, -360 / ball.mass(), 1e-9);
    EXPECT_NEAR(ball.velocity().y, -273.5, 0.5);
    EXPECT_EQ(ball.angularVelocity(), 0.0);
}

// Scaling is relative to the shapes as built, and a dynamic body's mass,
// centroid and moment follow the new shapes, in the engine too.
TEST(PhysicsBody, ScaledShapesGiveTheMassCentroidAndMomentOfTheirNewSize) {
    Material m;
    m.density = 1.0;
    Body body;
    body.addPolygon(box(20, 10, {30, 0}), m);
    body.build(BodyType::Dynamic);
    body.scaleShapes(0.1);
    body.scaleShapes(2.0);
    EXPECT_NEAR(body.shapes()[0]->area(), 800.0, 1e-9);
    EXPECT_NEAR(body.mass(), 0.8, 1e-12);
    EXPECT_NEAR(body.centroid().x, 60.0, 1e-9);
    EXPECT_NEAR(body.moment(), 0.8 * (40 * 40 + 20 * 20) / 12.0, 1e-9);
    EXPECT_NEAR(cpBodyGetMass(body.raw()), 0.8, 1e-12);
    EXPECT_NEAR(cpBodyGetMoment(body.raw()), body.moment(), 1e-9);
    EXPECT_NEAR(cpBodyGetCenterOfGravity(body.raw()).x, 60.0, 1e-9);
    // An impulse of 8 now gives the heavier body 10 px/s.
    body.applyImpulse({8, 0});
    EXPECT_NEAR(body.velocity().x, 10.0, 1e-9);
    EXPECT_EQ(body.angularVelocity(), 0.0);
    EXPECT_THROW(body.addPolygon(std::vector<cpVect>{{0, 0}, {1, 1}, {2, 2}}, Material{}),
                 std::invalid_argument);
}

// A 1 kg weight hangs from the anchor by a rigid joint under gravity 600:
// the joint carries about 600 N.
TEST(PhysicsJoint, BreaksAboveItsBreakForceAndNotBelow) {
    struct Case {
        double breakForce;
        bool breaks;
    };
    for (const Case c : {Case{500.0, true}, Case{700.0, false}}) {
        SCOPED_TRACE(c.breakForce);
        Space space({0, 600});
        Body anchor;
        anchor.build(BodyType::Static);
        Material m;
        m.density = 1000.0 / 100.0;  // 10 x 10 box weighing 1
        Body weight;
        weight.addPolygon(box(10, 10), m);
        weight.build(BodyType::Dynamic);
        weight.setPosition({0, 50});
        std::unique_ptr<Joint> joint = Joint::distance(anchor, weight, cpvzero, cpvzero, 50, 50);
        space.add(anchor);
        space.add(weight);
        space.add(*joint);
        for (int i = 0; i < 30; ++i) {  // settle: the first catch of the fall is a spike
            space.step(kDt);
        }
        joint->setBreakForce(c.breakForce);
        int heard = 0;
        const auto listening1 = space.addBreakListener([&](Joint& j) {
            EXPECT_EQ(&j, joint.get());
            ++heard;
        });
        for (int i = 0; i < 120; ++i) {
            space.step(kDt);
        }
        EXPECT_EQ(heard, c.breaks ? 1 : 0);
        EXPECT_EQ(joint->active(), !c.breaks);
        // The broken joint is kept and can go back into a space.
        space.add(*joint);
        EXPECT_TRUE(joint->active());
    }
}

TEST(PhysicsContact, TwoShapeBodyTouchingAnotherGivesOneBeginAndOneSeparate) {
    Space space({0, 600});
    Body ground;
    buildFloor(ground);
    Body bar;  // two feet, both land together
    buildBar(bar);
    ground.setCollisionType(1);
    bar.setCollisionType(1);
    int begins = 0;
    int separates = 0;
    const auto listening2 = space.setContactListener(
        1, 1, [&](Body&, Body&) { ++begins; }, [&](Body&, Body&) { ++separates; });
    space.add(ground);
    space.add(bar);
    for (int i = 0; i < 60; ++i) {
        space.step(kDt);
    }
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(separates, 0);
    ASSERT_EQ(cpSpaceGetCurrentTimeStep(space.raw()), kDt);
    bar.setVelocity({0, -600});
    for (int i = 0; i < 10; ++i) {
        space.step(kDt);
    }
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(separates, 1);
}

// Ground of type 1; a box of type 1 and a box of type 2 land on it. Each
// listener hears only its own pair, the body of its first type first, and
// setting one pair again leaves the other pair's callbacks alone.
TEST(PhysicsContact, EachPairOfCollisionTypesKeepsItsOwnListener) {
    Space space({0, 600});
    Body ground;
    buildFloor(ground);
    ground.setCollisionType(1);
    Body one;
    one.addPolygon(box(10, 10), kDead);
    one.build(BodyType::Dynamic);
    one.setPosition({-50, 80});
    one.setCollisionType(1);
    Body two;
    two.addPolygon(box(10, 10), kDead);
    two.build(BodyType::Dynamic);
    two.setPosition({50, 80});
    two.setCollisionType(2);
    std::vector<std::pair<Body*, Body*>> first, second, replaced;
    const auto listening3 = space.setContactListener(1, 1, [&](Body& a, Body& b) { first.emplace_back(&a, &b); });
    const auto listening4 = space.setContactListener(2, 1, [&](Body& a, Body& b) { second.emplace_back(&a, &b); });
    const auto listening5 = space.setContactListener(1, 1, [&](Body& a, Body& b) { replaced.emplace_back(&a, &b); });
    for (Body* b : {&ground, &one, &two}) {
        space.add(*b);
    }
    for (int i = 0; i < 60; ++i) {
        space.step(kDt);
    }
    EXPECT_TRUE(first.empty());
    ASSERT_FALSE(replaced.empty());
    for (const auto& [a, b] : replaced) {
        EXPECT_TRUE((a == &ground && b == &one) || (a == &one && b == &ground));
    }
    ASSERT_FALSE(second.empty());
    for (const auto& pair : second) {
        EXPECT_EQ(pair, (std::pair{&two, &ground}));
    }
}

// The collision type belongs to the body: a shape added after it was set
// carries it, so the listener hears that shape's contacts.
TEST(PhysicsContact, ShapesAddedAfterTheBodyGotItsTypeCarryIt) {
    Space space({0, 600});
    Body ground;
    ground.setCollisionType(3);
    buildFloor(ground);
    Body bar;
    bar.setCollisionType(3);
    buildBar(bar);
    for (const auto& shape : bar.shapes()) {
        EXPECT_EQ(shape->collisionType(), 3u);
    }
    int begins = 0;
    const auto listening6 = space.setContactListener(3, 3, [&](Body&, Body&) { ++begins; });
    space.add(ground);
    space.add(bar);
    for (int i = 0; i < 60; ++i) {
        space.step(kDt);
    }
    EXPECT_GE(begins, 1);
}

TEST(PhysicsSpace, CallbackFailureIsRethrownAfterTheStepAndTheSpaceStaysUsable) {
    Space space({0, 600});
    Body ground;
    ground.addPolygon(box(400, 20), Material{});
    ground.build(BodyType::Static);
    ground.setPosition({0, 20});
    Body ball;
    ball.addCircle(5, cpvzero, Material{});
    ball.build(BodyType::Dynamic);
    ground.setCollisionType(1);
    ball.setCollisionType(1);
    const auto listening7 = space.setContactListener(1, 1, [&](Body&, Body& b) {
        space.remove(b.type() == BodyType::Dynamic ? b : ball);  // deferred to after the sub-step
        throw std::runtime_error("boom");
    });
    space.add(ground);
    space.add(ball);
    bool thrown = false;
    for (int i = 0; i < 60 && !thrown; ++i) {
        try {
            space.step(kDt);
        } catch (const std::runtime_error& e) {
            thrown = true;
            EXPECT_STREQ(e.what(), "boom");
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(ball.space(), nullptr);
    space.add(ball);
    EXPECT_NO_THROW(space.step(kDt));
}

// Changes asked for inside a step run after the sub-step, every one of them
// and in order: a body or joint taken out and put back within one sub-step
// ends in the space, one put back and taken out ends out of it.
TEST(PhysicsSpace, EveryChangeDeferredWithinOneSubStepRunsInOrder) {
    struct Case {
        bool backIn;
        bool in;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.backIn ? "out, then in" : "in, then out");
        Space space({0, 600});
        Body ground;
        ground.addPolygon(box(400, 20), Material{});
        ground.build(BodyType::Static);
        ground.setPosition({0, 20});
        ground.setCollisionType(1);
        Body ball;
        ball.addCircle(5, cpvzero, Material{});
        ball.build(BodyType::Dynamic);
        ball.setCollisionType(1);
        auto joint = Joint::distance(ground, ball, cpv(0, -40), cpvzero, 40, 40);
        std::vector<int> order;
        const auto listening8 = space.setContactListener(1, 1, [&](Body&, Body&) {
            if (c.backIn) {
                space.remove(*joint);
                space.remove(ball);
                space.add(ball);
                space.add(*joint);
            } else {
                space.add(*joint);  // already in: nothing
                space.remove(ball);
            }
            space.postStep([&] { order.push_back(1); });
            space.postStep([&] { order.push_back(2); });
            EXPECT_EQ(ball.space(), &space);  // nothing changes inside the step
        });
        space.add(ground);
        space.add(ball);
        space.add(*joint);
        for (int i = 0; i < 30 && order.empty(); ++i) {
            space.step(kDt);
        }
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
        EXPECT_EQ(ball.space() == &space, c.in);
        EXPECT_EQ(joint->active(), c.in);
    }
}

TEST(PhysicsSpace, BodiesMoveIntoANewSpaceWithTheirJoints) {
    Body anchor;
    Body weight;
    auto joint = buildPendulum(anchor, weight);
    auto first = std::make_unique<Space>(cpVect{0, 600});
    first->add(anchor);
    first->add(weight);
    first->add(*joint);
    first->step(kDt);
    first.reset();  // takes everything out
    EXPECT_EQ(weight.space(), nullptr);
    EXPECT_FALSE(joint->active());
    Space second({0, 600});
    second.add(anchor);
    second.add(weight);
    second.add(*joint);
    for (int i = 0; i < 30; ++i) {
        second.step(kDt);
    }
    EXPECT_NEAR(cpvlength(weight.position()), 30.0, 0.5);
    second.remove(weight);  // a body leaves with its joints
    EXPECT_FALSE(joint->active());
}

// A space filled in another order, at other poses, steps as the first one
// did once it is made anew in the first one's order: a chain whose links
// entered at the origin before they were laid out, and boxes dropped on each
// other and on the floor, every body stopped at its start in between, bias
// velocity of the first run's last step included. Filled that way but not
// made anew, it steps differently: the fixture shows the order.
TEST(PhysicsSpace, ASpaceMadeAnewInAnotherSpacesOrderStepsAsThatSpaceDid) {
    Body anchor, floor;
    anchor.build(BodyType::Static);
    buildFloor(floor);
    std::vector<std::unique_ptr<Body>> links, boxes;
    std::vector<std::unique_ptr<Joint>> joints;
    for (int i = 0; i < 5; ++i) {
        links.push_back(std::make_unique<Body>());
        links.back()->addPolygon(box(4, 12), Material{});
        links.back()->build(BodyType::Dynamic);
        Body& above = i == 0 ? anchor : *links[i - 1];
        joints.push_back(Joint::distance(above, *links.back(), i == 0 ? cpVect{-60, 0} : cpVect{0, 6}, {0, -6}, 1, 1));
    }
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(std::make_unique<Body>());
        boxes.back()->addPolygon(box(10, 10), Material{});
        boxes.back()->build(BodyType::Dynamic);
    }
    auto start = [&] {
        for (std::size_t i = 0; i < links.size(); ++i) {
            links[i]->setPose({-60.0, 7.0 + 13.0 * static_cast<double>(i)}, 0.0);
            links[i]->stop();
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->setPose({-75.0 + 9.0 * static_cast<double>(i), 40.0 - 4.0 * static_cast<double>(i % 3)}, 0.1 * static_cast<double>(i));
            boxes[i]->stop();
        }
    };
    struct Run {
        std::vector<double> states;
        int begins = 0;
    };
    auto run = [&](Space& space) {
        Run r;
        const auto listening9 = space.setContactListener(1, 1, [&r](Body&, Body&) { ++r.begins; });
        for (int step = 0; step < 90; ++step) {
            space.step(kDt);
            for (const Body* b : space.bodies()) {
                r.states.insert(r.states.end(), {b->position().x, b->position().y, b->angle(), b->velocity().x,
                                                 b->velocity().y, b->angularVelocity()});
            }
        }
        return r;
    };
    for (const auto& b : boxes) b->setCollisionType(1);
    floor.setCollisionType(1);

    Space::Order order;
    Run first;
    {
        Space space({0, 600});
        space.add(anchor);
        space.add(floor);
        for (const auto& link : links) space.add(*link);  // at the origin, laid out once in
        start();
        for (const auto& box : boxes) space.add(*box);
        for (const auto& joint : joints) space.add(*joint);
        space.order(order);
        first = run(space);
    }
    ASSERT_GT(first.begins, 0);
    auto refill = [&](Space& space) {
        start();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) space.add(**it);
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) space.add(**it);
        for (const auto& link : links) space.add(*link);
        space.add(floor);
        space.add(anchor);
    };
    {
        Space space({0, 600});
        refill(space);
        space.reenter(order);
        const Run again = run(space);
        EXPECT_TRUE(again.states == first.states);
        EXPECT_EQ(again.begins, first.begins);
    }
    {
        Space space({0, 600});
        refill(space);
        EXPECT_FALSE(run(space).states == first.states);
    }
}

// A joint added before its bodies waits, out of the solver (the engine would
// abort on a joint to a body outside the space), and holds once both are in;
// a joint to a body in another space is refused and changes nothing.
TEST(PhysicsSpace, AJointAddedBeforeItsBodiesWaitsForThemAndOneAcrossSpacesIsRefused) {
    Space space({0, 600});
    Body anchor;
    Body weight;
    auto joint = buildPendulum(anchor, weight);
    space.add(*joint);
    EXPECT_TRUE(joint->waiting());
    EXPECT_FALSE(joint->active());
    EXPECT_EQ(joint->space(), &space);
    space.add(anchor);
    space.step(kDt);
    EXPECT_TRUE(joint->waiting());
    EXPECT_TRUE(space.joints().empty());
    space.add(weight);
    EXPECT_TRUE(joint->active());
    ASSERT_EQ(space.joints().size(), 1u);
    for (int i = 0; i < 60; ++i) {
        space.step(kDt);
    }
    EXPECT_NEAR(cpvlength(weight.position()), 30.0, 0.5);

    Space other({0, 600});
    Body stranger;
    stranger.addCircle(5, cpvzero, Material{});
    stranger.build(BodyType::Dynamic);
    other.add(stranger);
    auto across = Joint::distance(anchor, stranger, cpvzero, cpvzero, 30, 30);
    EXPECT_THROW(space.add(*across), std::logic_error);
    EXPECT_EQ(across->space(), nullptr);
    EXPECT_EQ(space.joints().size(), 1u);
    EXPECT_NO_THROW(space.step(kDt));
    // A waiting joint leaves with its body.
    space.remove(weight);
    auto waiting = Joint::distance(anchor, weight, cpvzero, cpvzero, 30, 30);
    space.add(*waiting);
    space.remove(anchor);
    EXPECT_EQ(waiting->space(), nullptr);
    EXPECT_TRUE(space.waitingJoints().empty());
}

// A joint from a body to itself is refused when it is made (the engine's
// joint lists cannot hold one: removing it later crashed inside the engine).
TEST(PhysicsJoint, ABodyIsNeverJoinedToItself) {
    Space space({0, 600});
    Body body;
    body.addCircle(5, cpvzero, Material{});
    body.build(BodyType::Dynamic);
    space.add(body);
    EXPECT_THROW(Joint::distance(body, body, cpvzero, cpv(5, 0), 1, 1), std::invalid_argument);
    EXPECT_THROW(Joint::distance(body, body, cpvzero, cpv(5, 0), 1, 4), std::invalid_argument);
    EXPECT_THROW(Joint::pivot(body, body, cpvzero, cpvzero), std::invalid_argument);
    EXPECT_NO_THROW(space.step(kDt));
}

// A box at rest on a slope (static friction 0.8, dynamic 0.3 between them):
// static friction holds it where the slope is below atan 0.8, and past that
// it slides as dynamic friction gives: a = g (sin t - 0.3 cos t). The same
// pairs come from one material on both, or from two whose geometric means
// they are.
TEST(PhysicsMaterial, StaticFrictionHoldsAtRestAndDynamicFrictionActsOnceSliding) {
    struct Case {
        const char* materials;
        Material slope, block;
        double degrees;
        double travel;  // along the slope in 1 s
    };
    const Material one{0.0, 0.3, 0.8, 0.5, 0.0};
    const Material slope2{0.0, 0.9, 0.64, 0.5, 0.0}, block2{0.0, 0.1, 1.0, 0.5, 0.0};
    const double slides = 0.5 * 600 * (std::sin(CP_PI / 4) - 0.3 * std::cos(CP_PI / 4));
    for (const Case& c : {Case{"one", one, one, 30, 0.0}, Case{"one", one, one, 45, slides},
                          Case{"two", slope2, block2, 35, 0.0}, Case{"two", slope2, block2, 45, slides}}) {
        SCOPED_TRACE(std::string(c.materials) + " material(s), " + std::to_string(static_cast<int>(c.degrees)) + " degrees");
        const double t = c.degrees / 180 * CP_PI;
        const cpVect down{std::cos(t), std::sin(t)};  // along the slope, y down
        Space space({0, 600});
        Body slope;
        slope.addPolygon(box(1000, 20), c.slope);
        slope.build(BodyType::Static);
        slope.setAngle(t);
        Body block;
        block.addPolygon(box(20, 20), c.block);
        block.build(BodyType::Dynamic);
        block.setAngle(t);
        const cpVect start = cpvmult(cpv(-down.y, down.x), -15.0);  // resting on the top face
        block.setPosition(start);
        space.add(slope);
        space.add(block);
        for (int i = 0; i < 120; ++i) {
            space.step(kDt);
        }
        EXPECT_NEAR(cpvdot(cpvsub(block.position(), start), down), c.travel, 1.0 + 0.05 * c.travel);
    }
}

// Restitution is the geometric mean of the two elasticities: a ball of
// elasticity 1 falling on a floor of 0.25 leaves it at half the speed it hit.
TEST(PhysicsMaterial, BounceIsTheGeometricMeanOfBothElasticities) {
    Space space({0, 0});
    Body floor;
    floor.addPolygon(box(400, 20), Material{0.25, 0.0, 0.0, 0.5, 0.0});
    floor.build(BodyType::Static);
    floor.setPosition({0, 20});
    Body ball;
    ball.addCircle(10, cpvzero, Material{1.0, 0.0, 0.0, 0.5, 0.0});
    ball.build(BodyType::Dynamic);
    ball.setPosition({0, -20});
    ball.setVelocity({0, 300});
    space.add(floor);
    space.add(ball);
    for (int i = 0; i < 30; ++i) {
        space.step(kDt);
    }
    EXPECT_NEAR(ball.velocity().y, -150.0, 3.0);
}

// The ball's rolling friction is its own: rolling at 200 px/s it loses the
// same speed in 2 s on every surface, whatever that surface's rolling
// friction, static, kinematic or a heavy dynamic plate.
TEST(PhysicsMaterial, TheBallsRollingFrictionHoldsOnEverySurface) {
    struct Surface {
        const char* name;
        double rolling;
        BodyType type;
    };
    auto speedAfter = [](const Surface& s, double ballRolling) {
        Space space({0, 600});
        Body ground;
        ground.addPolygon(box(4000, 20), Material{0.4, 0.6, 0.8, s.type == BodyType::Dynamic ? 1000.0 : 0.5, s.rolling});
        ground.build(s.type);
        ground.setPosition({0, 20});
        Body support;  // holds a dynamic plate up without touching the ball
        support.addPolygon(box(4000, 20), Material{});
        support.build(BodyType::Static);
        support.setPosition({0, 40});
        Body ball;
        ball.addCircle(10.5, cpvzero, Material{0.4, 0.6, 0.38, 3.8, ballRolling});
        ball.build(BodyType::Dynamic);
        ball.setPosition({0, -0.5});
        ball.setVelocity({200, 0});
        ball.setAngularVelocity(200 / 10.5);
        space.add(ground);
        space.add(support);
        space.add(ball);
        for (int i = 0; i < 240; ++i) {
            space.step(kDt);
        }
        return ball.velocity().x;
    };
    const Surface plain{"default floor", 0.005, BodyType::Static};
    const double free = speedAfter(plain, 0.0);
    const double slowed = speedAfter(plain, 0.05);
    ASSERT_LT(slowed, free - 20.0);
    for (const Surface s : {Surface{"floor without rolling friction", 0.0, BodyType::Static},
                            Surface{"kinematic floor", 0.0, BodyType::Kinematic},
                            Surface{"heavy dynamic plate", 0.0, BodyType::Dynamic}}) {
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(speedAfter(s, 0.05), slowed, 0.05 * (free - slowed));
    }
}

// Every real number that enters the bridge is checked before the engine sees
// it: NaN, infinity and a value past float range are refused with
// std::invalid_argument naming the value, and the body keeps its state.
TEST(PhysicsInput, NonFiniteNumbersAreRefusedAtEveryEntryPoint) {
    Space space({0, 600});
    Body anchor;
    anchor.build(BodyType::Static);
    Body body;
    body.addPolygon(box(10, 10), Material{});
    body.build(BodyType::Dynamic);
    body.setPosition({5, 6});
    space.add(anchor);
    space.add(body);
    auto joint = Joint::distance(anchor, body, cpvzero, cpvzero, 10, 10);
    struct Entry {
        const char* name;
        const char* named;  // what the message names
        std::function<void(double)> call;
    };
    const std::vector<Entry> entries = {
        {"position", "Body position.x", [&](double v) { body.setPosition({v, 0}); }},
        {"pose", "Body angle", [&](double v) { body.setPose({1, 2}, v); }},
        {"angle", "Body angle", [&](double v) { body.setAngle(v); }},
        {"velocity", "Body velocity.y", [&](double v) { body.setVelocity({0, v}); }},
        {"angular velocity", "Body angular velocity", [&](double v) { body.setAngularVelocity(v); }},
        {"torque", "Body torque", [&](double v) { body.setTorque(v); }},
        {"force", "Body force.x", [&](double v) { body.setForce({v, 0}); }},
        {"impulse", "Body impulse.x", [&](double v) { body.applyImpulse({v, 0}); }},
        {"impulse point", "Body impulse point.y", [&](double v) { body.applyImpulseAtWorldPoint({1, 0}, {0, v}); }},
        {"scale", "Body shape scale", [&](double v) { body.scaleShapes(v); }},
        {"circle radius", "Shape circle radius",
         [&](double v) {
             Body b;
             b.addCircle(v, cpvzero, Material{});
         }},
        {"circle offset", "Shape circle offset.x",
         [&](double v) {
             Body b;
             b.addCircle(1, {v, 0}, Material{});
         }},
        {"polygon vertex", "Shape polygon vertex.y",
         [&](double v) {
             Body b;
             b.addPolygon(std::vector<cpVect>{{0, 0}, {1, 0}, {0, v}}, Material{});
         }},
        {"material density", "Material density",
         [&](double v) {
             Body b;
             b.addPolygon(box(1, 1), Material{0.4, 0.6, 0.8, v, 0.0});
         }},
        {"material friction", "Material static friction",
         [&](double v) {
             Body b;
             b.addPolygon(box(1, 1), Material{0.4, 0.6, v, 1, 0.0});
         }},
        {"gravity", "Space gravity.y", [&](double v) { space.setGravity({0, v}); }},
        {"new space gravity", "Space gravity.x", [&](double v) { Space s({v, 0}); }},
        {"time step", "Space time step", [&](double v) { space.step(v); }},
        {"collision slop", "Solver collision slop",
         [&](double v) {
             Solver s;
             s.collisionSlop = v;
             space.setSolver(s);
         }},
        {"joint anchor", "Joint anchor B.x", [&](double v) { Joint::distance(anchor, body, cpvzero, {v, 0}, 1, 1); }},
        {"joint length", "Joint maximum length", [&](double v) { Joint::distance(anchor, body, cpvzero, cpvzero, 1, v); }},
        {"pivot anchor", "Joint anchor A.y", [&](double v) { Joint::pivot(anchor, body, {0, v}, cpvzero); }},
    };
    for (const double bad : {double(NAN), double(INFINITY), -double(INFINITY), 1e39}) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(bad));
            try {
                e.call(bad);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find(e.named), std::string::npos) << error.what();
            }
        }
    }
    EXPECT_EQ(body.position().x, 5.0);
    EXPECT_EQ(body.position().y, 6.0);
    EXPECT_EQ(body.velocity().y, 0.0);
    EXPECT_EQ(body.shapes()[0]->area(), 100.0);
    EXPECT_EQ(space.gravity().y, 600.0);
    EXPECT_THROW(joint->setBreakForce(NAN), std::invalid_argument);
    EXPECT_NO_THROW(joint->setBreakForce(INFINITY));  // never breaks
    // Large but representable values pass, and the space still steps.
    body.setVelocity({0, 3e38});
    body.setVelocity({0, 0});
    space.add(*joint);
    EXPECT_NO_THROW(space.step(kDt));
}

// The hull of a polygon is built in a buffer with room for what the engine
// reads; a polygon with collinear and repeated points keeps its true hull.
TEST(PhysicsInput, PolygonHullOfCollinearAndRepeatedPoints) {
    Body b;
    const Shape& s = b.addPolygon(std::vector<cpVect>{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}}, Material{});
    EXPECT_EQ(cpPolyShapeGetCount(s.raw()), 4);
    EXPECT_NEAR(s.area(), 100.0, 1e-9);
}

// A listener lives as long as its subscription: reset or gone, it is never
// called again, also when taken off by a break it hears; a subscription that
// outlives its space does nothing; the old subscription of a pair of types
// set again leaves the new callbacks alone.
TEST(PhysicsSpace, AListenerGoesWithItsSubscription) {
    auto space = std::make_unique<Space>(cpVect{0, 600});
    Body anchor, weight;
    std::unique_ptr<Joint> joint = buildPendulum(anchor, weight);
    joint->setBreakForce(1.0);  // far below the weight it holds
    space->add(anchor);
    space->add(weight);
    space->add(*joint);
    int kept = 0, dropped = 0, selfRemoved = 0;
    Space::Subscription keeps = space->addBreakListener([&](Joint&) { ++kept; });
    Space::Subscription drops = space->addBreakListener([&](Joint&) { ++dropped; });
    Space::Subscription removesItself;
    removesItself = space->addBreakListener([&](Joint&) {
        ++selfRemoved;
        removesItself.reset();
    });
    drops.reset();
    EXPECT_FALSE(drops.active());
    for (int round = 0; round < 2; ++round) {
        space->add(*joint);
        space->step(kDt);
    }
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(selfRemoved, 1);


    Body floor, box;
    buildFloor(floor);
    box.addPolygon(::box(10, 10), kDead);
    box.build(BodyType::Dynamic);
    box.setPosition({0, 85});
    floor.setCollisionType(1);
    box.setCollisionType(1);
    int first = 0, second = 0;
    Space::Subscription old = space->setContactListener(1, 1, [&](Body&, Body&) { ++first; });
    Space::Subscription now = space->setContactListener(1, 1, [&](Body&, Body&) { ++second; });
    old.reset();
    space->add(floor);
    space->add(box);
    space->step(kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    space.reset();
    EXPECT_FALSE(keeps.active());
    keeps.reset();  // its space is gone: nothing to take off
    now = Space::Subscription();
}

// Thirty boxes on one spot, every pair touching: a body that leaves the
// crowd ends exactly its own contacts (one separate for each pair it was in),
// and the rest go on touching without beginning again.
TEST(PhysicsContact, ABodyLeavingACrowdEndsItsOwnContactsOnly) {
    Space space({0, 0});
    constexpr int kBoxes = 30;
    std::vector<std::unique_ptr<Body>> boxes;
    int begins = 0, separates = 0;
    const Space::Subscription listening = space.setContactListener(
        1, 1, [&](Body&, Body&) { ++begins; }, [&](Body&, Body&) { ++separates; });
    for (int i = 0; i < kBoxes; ++i) {
        boxes.push_back(std::make_unique<Body>());
        boxes.back()->addPolygon(box(20, 20), kDead);
        boxes.back()->addPolygon(box(10, 10, {0, 5}), kDead);  // two shapes: four shape pairs a body pair
        boxes.back()->build(BodyType::Dynamic);
        boxes.back()->setCollisionType(1);
        space.add(*boxes.back());
    }
    space.step(kDt);
    ASSERT_EQ(begins, kBoxes * (kBoxes - 1) / 2);
    for (int i = 0; i < 10; ++i) space.remove(*boxes[i]);
    EXPECT_EQ(separates, kBoxes * (kBoxes - 1) / 2 - 20 * 19 / 2);
    for (int i = 0; i < 3; ++i) space.step(kDt);
    EXPECT_EQ(begins, kBoxes * (kBoxes - 1) / 2) << "the boxes that stay still touch";
    for (int i = 0; i < 10; ++i) {
        space.add(*boxes[i]);  // back in, on the same spot
    }
    space.step(kDt);
    EXPECT_EQ(begins, kBoxes * (kBoxes - 1) / 2 + kBoxes * (kBoxes - 1) / 2 - 20 * 19 / 2);
}
