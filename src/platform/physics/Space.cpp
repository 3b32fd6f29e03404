#include "platform/physics/Space.h"

#include "platform/physics/Body.h"
#include "platform/physics/Finite.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"

#include <chipmunk/chipmunk_structs.h>
// The engine's internal calls, for a body's shapes leaving in one pass; the
// header declares them without C linkage.
extern "C" {
#include <chipmunk/chipmunk_private.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <stdexcept>
#include <utility>

namespace platform::physics {

Space::Space(cpVect gravity, int iterations) : Space(gravity, Solver{.iterations = iterations}) {}

Space::Space(cpVect gravity, const Solver& solver) : space_(cpSpaceNew()) {
    try {
        setGravity(gravity);
        setSolver(solver);
    } catch (...) {
        cpSpaceFree(space_);  // refused settings: no destructor runs
        throw;
    }
    prepareEngine();
    pending_.reserve(32);
    broken_.reserve(16);
}

Space::~Space() {
    alive_.reset();  // subscriptions held elsewhere are inert from here on
    tearingDown_ = true;
    stepping_ = false;
    while (!waiting_.empty()) {
        remove(*waiting_.back());
    }
    while (!joints_.empty()) {
        remove(*joints_.back());
    }
    while (!bodies_.empty()) {
        remove(*bodies_.back());
    }
    cpSpaceFree(space_);
}

bool Space::contains(const Body& body) const { return body.space_ == this; }

Space::Subscription::Subscription(Space& space, std::uint64_t id)
    : space_(&space), alive_(space.alive_), id_(id) {}

Space::Subscription::Subscription(Subscription&& other) noexcept
    : space_(other.space_), alive_(std::move(other.alive_)), id_(other.id_) {
    other.space_ = nullptr;
    other.id_ = 0;
}

Space::Subscription& Space::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        space_ = other.space_;
        alive_ = std::move(other.alive_);
        id_ = other.id_;
        other.space_ = nullptr;
        other.id_ = 0;
    }
    return *this;
}

void Space::Subscription::reset() {
    if (active()) {
        space_->unsubscribe(id_);
    }
    space_ = nullptr;
    alive_.reset();
    id_ = 0;
}

void Space::unsubscribe(std::uint64_t id) {
    for (const auto& listener : listeners_) {
        if (listener->owner == id) {
            // The handler stays installed and keeps counting touching pairs;
            // only the callbacks go.
            listener->begin = {};
            listener->separate = {};
            listener->owner = 0;
        }
    }
    for (BreakEntry& entry : breakListeners_) {
        if (entry.id == id) {
            entry.listener = {};
        }
    }
    if (!callingBreakListeners_) {
        std::erase_if(breakListeners_, [](const BreakEntry& e) { return !e.listener; });
    }
}

void Space::Order::forget(const Body& body) {
    std::erase_if(bodies_, [&body](const Entry& e) { return e.body == &body; });
}

void Space::Order::clear() {
    bodies_.clear();
    joints_.clear();
}

// Everything an engine space of this one has besides its settings: no
// sleeping, the way back to this object, the pre-solve of every contact and
// the listeners' handlers.
void Space::prepareEngine() {
    cpSpaceSetSleepTimeThreshold(space_, INFINITY);  // sleeping off
    cpSpaceSetUserData(space_, this);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
    handler->preSolveFunc = &Space::preSolveTrampoline;
    handler->userData = this;
    for (const auto& listener : listeners_) {
        installHandler(*listener);
    }
}

void Space::installHandler(Listener& listener) {
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space_, listener.a, listener.b);
    handler->beginFunc = &Space::beginTrampoline;
    handler->separateFunc = &Space::separateTrampoline;
    handler->preSolveFunc = &Space::preSolveTrampoline;
    handler->userData = &listener;
}

void Space::addToEngine(Body& body) {
    cpSpaceAddBody(space_, body.raw());
    for (const auto& shape : body.shapes_) {
        cpSpaceAddShape(space_, shape->raw());
    }
}

Space::Order::Entry Space::entryOf(const Body& body) {
    const cpBody* raw = body.raw();
    return {&body, raw->transform, raw->p, raw->a, raw->v};
}

void Space::putAt(Body& body, const Order::Entry& entry) {
    cpBody* raw = body.raw();
    raw->transform = entry.transform;
    raw->p = entry.centre;
    raw->a = entry.angle;
    raw->v = entry.velocity;
}

void Space::order(Order& out) const {
    out.bodies_.assign(entered_.begin(), entered_.end());
    out.joints_.assign(joints_.begin(), joints_.end());
}

void Space::reenter(const Order& order) {
    if (stepping_) {
        throw std::logic_error("Space: the engine's space is made anew outside a step only");
    }
    // Everything that allocates comes before the engine is touched.
    std::unordered_map<const Body*, std::size_t> bodyRank;
    for (std::size_t i = 0; i < order.bodies_.size(); ++i) {
        bodyRank.emplace(order.bodies_[i].body, i);
    }
    std::unordered_map<const Joint*, std::size_t> jointRank;
    for (std::size_t i = 0; i < order.joints_.size(); ++i) {
        jointRank.emplace(order.joints_[i], i);
    }
    static constexpr std::size_t unnamed = std::numeric_limits<std::size_t>::max();
    const auto rankOf = [](const auto& ranks, const auto* item) {
        const auto found = ranks.find(item);
        return found == ranks.end() ? unnamed : found->second;
    };
    std::vector<std::size_t> bodyIndex(bodies_.size());
    std::iota(bodyIndex.begin(), bodyIndex.end(), std::size_t{0});
    std::stable_sort(bodyIndex.begin(), bodyIndex.end(), [&](std::size_t x, std::size_t y) {
        return rankOf(bodyRank, bodies_[x]) < rankOf(bodyRank, bodies_[y]);
    });
    std::vector<Body*> bodies;
    std::vector<Order::Entry> entered;
    bodies.reserve(bodies_.size());
    entered.reserve(bodies_.size());
    for (std::size_t k : bodyIndex) {
        Body* body = bodies_[k];
        const std::size_t rank = rankOf(bodyRank, body);
        // A static body's shapes are indexed once, where it stands.
        const bool asEntered = rank != unnamed && body->type() != BodyType::Static;
        bodies.push_back(body);
        entered.push_back(asEntered ? order.bodies_[rank] : entryOf(*body));
    }
    std::vector<Joint*> joints(joints_);
    std::stable_sort(joints.begin(), joints.end(),
                     [&](const Joint* x, const Joint* y) { return rankOf(jointRank, x) < rankOf(jointRank, y); });

    // Contacts in progress end here (their separate callbacks run); what
    // those callbacks change waits until the new engine space is whole.
    stepping_ = true;
    for (Joint* joint : joints_) {
        cpSpaceRemoveConstraint(space_, joint->raw());
    }
    for (Body* body : bodies_) {
        removeShapesOf(*body);
        cpSpaceRemoveBody(space_, body->raw());
    }
    stepping_ = false;
    const cpVect gravity = cpSpaceGetGravity(space_);
    cpSpaceFree(space_);
    space_ = cpSpaceNew();
    cpSpaceSetGravity(space_, gravity);
    bodies_ = std::move(bodies);
    entered_ = std::move(entered);
    joints_ = std::move(joints);
    setSolver(solver_);
    prepareEngine();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = *bodies_[i];
        const Order::Entry now = entryOf(body);
        putAt(body, entered_[i]);
        addToEngine(body);
        putAt(body, now);
    }
    for (Joint* joint : joints_) {
        cpSpaceAddConstraint(space_, joint->raw());
    }
    runPending();
}

// Inside a step every change is queued as it is, and checked when it runs,
// after the changes queued before it.
void Space::add(Body& body) {
    if (stepping_) {
        postStep([this, &body] { add(body); });
        return;
    }
    if (body.space_ == this) {
        return;
    }
    if (body.space_) {
        body.space_->remove(body);
    }
    addToEngine(body);
    body.space_ = this;
    bodies_.push_back(&body);
    entered_.push_back(entryOf(body));
    // Joints that waited for this body, in the order they were added.
    for (std::size_t i = 0; i < waiting_.size();) {
        Joint& joint = *waiting_[i];
        if (joint.a_->space_ == this && joint.b_->space_ == this) {
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
            enterSolver(joint);
        } else {
            ++i;
        }
    }
}

void Space::remove(Body& body) {
    if (stepping_) {
        postStep([this, &body] { remove(body); });
        return;
    }
    if (body.space_ != this) {
        return;
    }
    for (Joint* joint : body.joints_) {
        if (joint->space_ == this) {
            remove(*joint);
        }
    }
    removeShapesOf(body);
    cpSpaceRemoveBody(space_, body.raw());
    body.space_ = nullptr;
    const auto at = std::find(bodies_.begin(), bodies_.end(), &body);
    entered_.erase(entered_.begin() + (at - bodies_.begin()));
    bodies_.erase(at);
}

// A body's shapes leave the engine together, as cpSpaceRemoveShape takes
// each out, but in one pass over the cached arbiters: the engine's own
// removal walks every cached arbiter once per shape, and takes each arbiter
// it releases out of the last step's arbiter list by a linear search, so a
// body leaving a crowd would cost its contacts times every contact of the
// space. The arbiters released are the engine's own choice (every one of the
// body's shapes), told apart as it tells them (separate called unless
// cached), and the last step's list keeps the rest in its order; the next
// step empties and rebuilds that list in any case. Written against
// Chipmunk 7.0.3's cpSpace.c.
void Space::removeShapesOf(Body& body) {
    cpBody* raw = body.raw();
    const bool isStatic = cpBodyGetType(raw) == CP_BODY_TYPE_STATIC;
    if (isStatic) {
        cpBodyActivateStatic(raw, nullptr);
    } else {
        cpBodyActivate(raw);
    }
    for (const auto& shape : body.shapes_) {
        cpBodyRemoveShape(raw, shape->raw());
    }
    struct Release {
        cpSpace* space;
        cpBody* body;
        std::vector<void*>* released;
    } release{space_, raw, &released_};
    released_.clear();
    cpSpaceLock(space_);
    cpHashSetFilter(
        space_->cachedArbiters,
        [](void* element, void* data) -> cpBool {
            auto* arb = static_cast<cpArbiter*>(element);
            auto* r = static_cast<Release*>(data);
            if (arb->body_a != r->body && arb->body_b != r->body) {
                return cpTrue;
            }
            if (arb->state != CP_ARBITER_STATE_CACHED) {
                arb->state = CP_ARBITER_STATE_INVALIDATED;
                cpCollisionHandler* handler = arb->handler;
                handler->separateFunc(arb, r->space, handler->userData);
            }
            cpArbiterUnthread(arb);
            cpArrayPush(r->space->pooledArbiters, arb);
            r->released->push_back(arb);
            return cpFalse;
        },
        &release);
    cpSpaceUnlock(space_, cpTrue);
    for (const auto& shape : body.shapes_) {
        cpShape* s = shape->raw();
        cpSpatialIndexRemove(isStatic ? space_->staticShapes : space_->dynamicShapes, s, s->hashid);
        s->space = nullptr;
        s->hashid = 0;
    }
    if (released_.empty()) {
        return;
    }
    std::sort(released_.begin(), released_.end());
    cpArray* active = space_->arbiters;
    int kept = 0;
    for (int i = 0; i < active->num; ++i) {
        if (!std::binary_search(released_.begin(), released_.end(), active->arr[i])) {
            active->arr[kept++] = active->arr[i];
        }
    }
    active->num = kept;
}

void Space::add(Joint& joint) {
    if (stepping_) {
        postStep([this, &joint] { add(joint); });
        return;
    }
    if (joint.space_ == this) {
        return;
    }
    if (!joint.a_ || !joint.b_) {
        throw std::logic_error("Space: a joint whose body is gone cannot be added");
    }
    for (const Body* body : {joint.a_, joint.b_}) {
        if (body->space_ && body->space_ != this) {
            throw std::logic_error("Space: a joint is added to a space while one of its bodies is in another");
        }
    }
    if (joint.space_) {
        joint.space_->remove(joint);
    }
    joint.space_ = this;
    if (joint.a_->space_ == this && joint.b_->space_ == this) {
        enterSolver(joint);
    } else {
        joint.waiting_ = true;
        waiting_.push_back(&joint);
    }
}

void Space::setGravity(cpVect gravity) { cpSpaceSetGravity(space_, finite(gravity, "Space gravity")); }

void Space::setSolver(const Solver& solver) {
    if (solver.iterations < 1 || solver.substeps < 1) {
        throw std::invalid_argument("Space: the solver needs at least one iteration and one engine step");
    }
    finiteNotNegative(solver.collisionBias, "Solver collision bias");
    finiteNotNegative(solver.collisionSlop, "Solver collision slop");
    finiteNotNegative(solver.jointErrorBias, "Solver joint error bias");
    for (double limit : {solver.jointMaxBias, solver.jointMaxForce}) {
        if (std::isnan(limit) || limit < 0.0) {
            throw std::invalid_argument("Solver joint limits are numbers of at least 0 (infinity: no limit)");
        }
    }
    solver_ = solver;
    cpSpaceSetIterations(space_, solver.iterations);
    cpSpaceSetCollisionBias(space_, solver.collisionBias);
    cpSpaceSetCollisionSlop(space_, solver.collisionSlop);
    for (Joint* joint : joints_) {
        applySolver(*joint);
    }
}

void Space::applySolver(Joint& joint) const {
    cpConstraintSetErrorBias(joint.raw(), solver_.jointErrorBias);
    cpConstraintSetMaxBias(joint.raw(), solver_.jointMaxBias);
    cpConstraintSetMaxForce(joint.raw(), solver_.jointMaxForce);
    cpConstraintSetCollideBodies(joint.raw(), solver_.jointedBodiesCollide);
}

void Space::enterSolver(Joint& joint) {
    joint.waiting_ = false;
    joint.forgetImpulse();
    joint.stepImpulse_ = 0.0;
    joint.force_ = 0.0;
    applySolver(joint);
    cpSpaceAddConstraint(space_, joint.raw());
    joints_.push_back(&joint);
}

void Space::remove(Joint& joint) {
    if (stepping_) {
        postStep([this, &joint] { remove(joint); });
        return;
    }
    if (joint.space_ != this) {
        return;
    }
    joint.space_ = nullptr;
    if (joint.waiting_) {
        joint.waiting_ = false;
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &joint));
        return;
    }
    cpSpaceRemoveConstraint(space_, joint.raw());
    joints_.erase(std::find(joints_.begin(), joints_.end(), &joint));
}

Space::Subscription Space::setContactListener(cpCollisionType a, cpCollisionType b, ContactListener begin,
                                              ContactListener separate) {
    const std::uint64_t id = nextSubscription_++;
    for (const auto& listener : listeners_) {
        if (listener->a == a && listener->b == b) {
            listener->begin = std::move(begin);
            listener->separate = std::move(separate);
            listener->owner = id;
            return Subscription(*this, id);
        }
        if (listener->a == b && listener->b == a) {
            // The same pair seen from the other side: the callbacks take the bodies swapped.
            listener->begin = [f = std::move(begin)](Body& x, Body& y) { if (f) f(y, x); };
            listener->separate = [f = std::move(separate)](Body& x, Body& y) { if (f) f(y, x); };
            listener->owner = id;
            return Subscription(*this, id);
        }
    }
    listeners_.push_back(std::make_unique<Listener>(
        Listener{this, a, b, std::move(begin), std::move(separate), id, PairCounts(&pairPool_)}));
    listeners_.back()->pairs.reserve(64);
    installHandler(*listeners_.back());
    return Subscription(*this, id);
}

Space::Subscription Space::addBreakListener(BreakListener listener) {
    const std::uint64_t id = nextSubscription_++;
    breakListeners_.push_back({id, std::move(listener)});
    return Subscription(*this, id);
}

void Space::postStep(std::function<void()> change) {
    if (!stepping_) {
        change();
        return;
    }
    pending_.push_back(std::move(change));
}

void Space::keepError(std::exception_ptr error) {
    if (!error_) {
        error_ = std::move(error);
    }
}

cpBool Space::beginTrampoline(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    auto* listener = static_cast<Listener*>(data);
    try {
        listener->space->onShapesBegin(*listener, arb);
    } catch (...) {
        listener->space->keepError(std::current_exception());
    }
    return cpTrue;
}

void Space::separateTrampoline(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    auto* listener = static_cast<Listener*>(data);
    try {
        listener->space->onShapesSeparate(*listener, arb);
    } catch (...) {
        listener->space->keepError(std::current_exception());
    }
}

// Restitution and static friction are the engine's own products of the
// shapes' roots (Shape::applyMaterial); only a contact that slides changes
// its friction, to the product of the dynamic roots.
cpBool Space::preSolveTrampoline(cpArbiter* arb, cpSpace*, cpDataPointer) {
    if (cpArbiterGetCount(arb) == 0) {
        return cpTrue;
    }
    cpBody* a;
    cpBody* b;
    cpArbiterGetBodies(arb, &a, &b);
    const cpVect point = cpArbiterGetPointA(arb, 0);
    const cpVect relative = cpvsub(cpBodyGetVelocityAtWorldPoint(b, point), cpBodyGetVelocityAtWorldPoint(a, point));
    if (std::fabs(cpvcross(cpArbiterGetNormal(arb), relative)) > kSlidingSpeed) {
        cpShape* sa;
        cpShape* sb;
        cpArbiterGetShapes(arb, &sa, &sb);
        cpArbiterSetFriction(arb, Shape::fromRaw(sa)->dynamicFrictionRoot_ * Shape::fromRaw(sb)->dynamicFrictionRoot_);
    }
    return cpTrue;
}

std::size_t Space::BodyPairHash::operator()(const BodyPair& p) const noexcept {
    const std::size_t x = std::hash<const cpBody*>{}(p.a);
    const std::size_t y = std::hash<const cpBody*>{}(p.b);
    return x ^ (y + 0x9e3779b97f4a7c15ULL + (x << 6) + (x >> 2));
}

// Chipmunk hands a typed handler's shapes in the handler's order (type a
// first); for a pair of one type either order can come, so that pair is
// kept under one key either way round. The callbacks get the engine's order.
Space::BodyPair Space::Listener::key(const cpBody* x, const cpBody* y) const {
    if (a == b && std::less<const cpBody*>{}(y, x)) {
        return {y, x};
    }
    return {x, y};
}

void Space::onShapesBegin(Listener& listener, cpArbiter* arb) {
    cpBody* a;
    cpBody* b;
    cpArbiterGetBodies(arb, &a, &b);
    if (++listener.pairs.try_emplace(listener.key(a, b), 0).first->second > 1) {
        return;
    }
    if (listener.begin && !tearingDown_) {
        listener.begin(*Body::fromRaw(a), *Body::fromRaw(b));
    }
}

void Space::onShapesSeparate(Listener& listener, cpArbiter* arb) {
    cpBody* a;
    cpBody* b;
    cpArbiterGetBodies(arb, &a, &b);
    const auto pair = listener.pairs.find(listener.key(a, b));
    if (pair == listener.pairs.end()) {
        return;
    }
    if (--pair->second > 0) {
        return;
    }
    listener.pairs.erase(pair);
    if (listener.separate && !tearingDown_) {
        listener.separate(*Body::fromRaw(a), *Body::fromRaw(b));
    }
}

namespace {

bool overloaded(const Joint& joint) { return joint.breakable() && joint.force() > joint.breakForce(); }
double load(const Joint& joint) { return joint.force() / joint.breakForce(); }

}  // namespace

// A joint over its break force breaks unless a joint that shares a body with
// it is further over its own: in a rope or chain under a jolt the first to go
// relieves its neighbours, which judging them all at once after the step
// cannot show.
void Space::breakJoints() {
    broken_.clear();
    for (Joint* joint : joints_) {
        if (!overloaded(*joint)) continue;
        bool relieved = false;
        for (const Body* body : {joint->a_, joint->b_}) {
            for (const Joint* other : body->joints_) {
                relieved = relieved || (other != joint && other->space_ == this && !other->waiting_ &&
                                        overloaded(*other) && load(*other) > load(*joint));
            }
        }
        if (!relieved) broken_.push_back(joint);
    }
    if (broken_.empty()) {
        return;
    }
    // Listeners added by a call hear the next break; one taken off is not called again.
    callingBreakListeners_ = true;
    for (Joint* joint : broken_) {
        remove(*joint);
        const std::size_t count = breakListeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy: a listener may add another, which moves the list.
            const BreakListener listener = breakListeners_[i].listener;
            if (!listener) {
                continue;
            }
            try {
                listener(*joint);
            } catch (...) {
                keepError(std::current_exception());
            }
        }
    }
    callingBreakListeners_ = false;
    std::erase_if(breakListeners_, [](const BreakEntry& e) { return !e.listener; });
}

void Space::applyRollingFriction() {
    for (Body* body : bodies_) {
        if (!body->rolls()) {
            continue;
        }
        struct Sum {
            double angularImpulse = 0.0;
        } sum;
        cpBodyEachArbiter(
            body->raw(),
            [](cpBody*, cpArbiter* arb, void* data) {
                cpShape* mine;
                cpShape* other;
                cpArbiterGetShapes(arb, &mine, &other);
                (void)other;
                const Shape* shape = Shape::fromRaw(mine);
                if (shape->kind() != Shape::Kind::Circle) {
                    return;
                }
                const double mu = shape->material().rollingFriction;
                const double normal = std::fabs(cpvdot(cpArbiterTotalImpulse(arb), cpArbiterGetNormal(arb)));
                static_cast<Sum*>(data)->angularImpulse += mu * normal * shape->radius();
            },
            &sum);
        if (sum.angularImpulse <= 0.0) {
            continue;
        }
        const double w = body->angularVelocity();
        const double slowed = std::max(0.0, std::fabs(w) - sum.angularImpulse / body->moment());
        body->setAngularVelocity(std::copysign(slowed, w));
    }
}

void Space::runPending() {
    // A change may queue further changes; they run in this pass too, after it.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        auto change = std::move(pending_[i]);
        try {
            change();
        } catch (...) {
            keepError(std::current_exception());
        }
    }
    pending_.clear();
}

void Space::step(double dt) {
    if (!(finite(dt, "Space time step") > 0.0)) {
        throw std::invalid_argument("Space time step must be positive");
    }
    const double h = dt / solver_.substeps;
    for (Joint* joint : joints_) joint->stepImpulse_ = 0.0;
    for (int i = 0; i < solver_.substeps; ++i) {
        for (Body* body : bodies_) body->pushFor(h);
        stepping_ = true;
        cpSpaceStep(space_, h);
        stepping_ = false;
        for (Joint* joint : joints_) joint->stepImpulse_ += joint->impulse();
        // Rolling friction and the deferred changes run unlocked and apply at once.
        applyRollingFriction();
        runPending();
    }
    // A joint is judged by the force it carried over the whole step, so a
    // jolt that the solver takes in one of its engine steps counts as the
    // step's share of it.
    for (Joint* joint : joints_) joint->force_ = joint->stepImpulse_ / dt;
    breakJoints();
    if (error_) {
        std::exception_ptr error = std::move(error_);
        error_ = nullptr;
        std::rethrow_exception(error);
    }
}

}  // namespace platform::physics
