#pragma once

#include <chipmunk/chipmunk.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace platform::physics {

class Body;
class Joint;

// How the engine solves a space. Chipmunk has one iteration count for
// contacts and joints together, and corrects overlap and joint error through
// bias velocities: each bias is the fraction of the error left uncorrected
// after one second. The joint settings apply to every joint that enters the
// space's solver.
struct Solver {
    int iterations = 10;
    int substeps = 1;  // engine steps per step(dt), each of dt / substeps
    double collisionBias = 0.0017970074436457143;  // Chipmunk's default: 10 % of the overlap left after 1/60 s
    double collisionSlop = 0.1;                    // px of overlap left alone
    double jointErrorBias = 0.0017970074436457143;
    double jointMaxBias = INFINITY;  // px/s: the fastest a joint corrects its error
    double jointMaxForce = INFINITY;  // keep above every break force, or the joint can never break
    bool jointedBodiesCollide = true;
};

// A physics space. Bodies and joints are owned elsewhere; the space only holds
// them and takes every one out when it is destroyed, so the same bodies can
// move into a new space. Sleeping is off.
//
// Callbacks never let an exception unwind through the engine: the first one
// raised in a contact, break or post-step callback is kept and rethrown by
// step() once the sub-step is over and the space is consistent again.
class Space {
public:
    // Called once when two bodies start touching (their first shape pair
    // begins) and once when they stop (their last shape pair separates).
    using ContactListener = std::function<void(Body& a, Body& b)>;
    using BreakListener = std::function<void(Joint& joint)>;

    // Owns one listener registered on a space: the listener is taken off
    // when its subscription goes or is reset, so nothing the owner leaves
    // behind is ever called. A subscription that outlives its space does
    // nothing.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void reset();
        // Registered on a space that still exists.
        bool active() const { return id_ != 0 && !alive_.expired(); }

    private:
        friend class Space;
        Subscription(Space& space, std::uint64_t id);

        Space* space_ = nullptr;
        std::weak_ptr<void> alive_;
        std::uint64_t id_ = 0;
    };

    // What a space held and in which order it entered, each body with the
    // pose and velocity it entered at: the engine's contact search and its
    // solver depend on both, so a space that takes the same things in the
    // same order at the same poses steps exactly as this one did.
    class Order {
    public:
        // A body that is gone; the order never reads the bodies it names.
        void forget(const Body& body);
        void clear();

    private:
        friend class Space;
        struct Entry {
            const Body* body;
            cpTransform transform;
            cpVect centre;
            double angle;
            cpVect velocity;
        };
        std::vector<Entry> bodies_;
        std::vector<const Joint*> joints_;
    };

    explicit Space(cpVect gravity = cpvzero, int iterations = 10);
    Space(cpVect gravity, const Solver& solver);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // Adding or removing inside a step is deferred to the end of the sub-step.
    // A body leaves with its joints, waiting ones too.
    void add(Body& body);
    void remove(Body& body);
    // A joint whose bodies are not both here yet waits for them and enters
    // the solver when the second one arrives (a rope can be built before its
    // owner's body is added). A joint with a body in another space, or with
    // a body that is gone, is refused with std::logic_error.
    void add(Joint& joint);
    void remove(Joint& joint);

    // Listens for contacts between bodies with shapes of collision types a
    // and b; the callbacks get the body of type a first. One listener per
    // pair of types: each pair keeps its own callbacks and its own count of
    // touching shapes, and setting a pair again replaces only that pair's.
    // The callbacks stay while the subscription does (a replaced pair's old
    // subscription no longer touches it).
    [[nodiscard]] Subscription setContactListener(cpCollisionType a, cpCollisionType b, ContactListener begin,
                                                  ContactListener separate = {});
    // Hears every joint of the space that breaks, in the order the listeners
    // were added, while the subscription stays.
    [[nodiscard]] Subscription addBreakListener(BreakListener listener);
    // Runs `change` once the current sub-step is over (at once outside a
    // step). Every change is kept and they run in the order they were asked
    // for, so a body removed and added again within one sub-step ends in.
    void postStep(std::function<void()> change);

    // One sub-step of dt seconds: the solver's engine steps, each taking its
    // share of the impulses spread over time and followed by rolling friction
    // and the deferred changes; then the joints that broke over the sub-step
    // leave and the break listeners hear of them.
    void step(double dt);
    bool locked() const { return stepping_; }

    // Bodies in the order they entered (removal keeps the order of the rest).
    const std::vector<Body*>& bodies() const { return bodies_; }
    // Joints in the solver, in the order they entered; waiting ones apart.
    const std::vector<Joint*>& joints() const { return joints_; }
    const std::vector<Joint*>& waitingJoints() const { return waiting_; }
    bool contains(const Body& body) const;
    // The bodies and the joints in the solver now, in the order they entered.
    void order(Order& out) const;
    // The engine's space made anew, with what this space holds entering it
    // as `order` has it: each body at the pose and velocity it entered at
    // there, then put back as it is now; what `order` does not name comes
    // after, in the order it entered here. Waiting joints keep waiting;
    // settings and listeners stay; contacts in progress end (separate
    // callbacks) and begin anew at the next step. Not inside a step
    // (std::logic_error).
    void reenter(const Order& order);
    cpVect gravity() const { return cpSpaceGetGravity(space_); }
    void setGravity(cpVect gravity);
    const Solver& solver() const { return solver_; }
    // Applies at once, to the joints already in the solver too.
    void setSolver(const Solver& solver);
    cpSpace* raw() const { return space_; }

    // Contact callbacks keep their failure here (for the engine trampolines).
    void keepError(std::exception_ptr error);

private:
    // A pair of touching bodies, type a first; for a listener of one type
    // the lower address first, as the engine may hand the pair either way.
    struct BodyPair {
        const cpBody* a;
        const cpBody* b;
        bool operator==(const BodyPair&) const = default;
    };
    struct BodyPairHash {
        std::size_t operator()(const BodyPair& p) const noexcept;
    };
    // Touching shape pairs per body pair, found in constant time however many
    // bodies touch; the nodes come from the space's pool, so a step that
    // begins and ends contacts does not reach the heap once it has warmed.
    using PairCounts = std::pmr::unordered_map<BodyPair, int, BodyPairHash>;
    struct Listener {
        Space* space;
        cpCollisionType a, b;
        ContactListener begin, separate;
        std::uint64_t owner;  // the subscription holding the callbacks (0: none)
        PairCounts pairs;
        BodyPair key(const cpBody* x, const cpBody* y) const;
    };
    struct BreakEntry {
        std::uint64_t id;
        BreakListener listener;  // empty once taken off during the breaks' calls
    };

    static cpBool beginTrampoline(cpArbiter* arb, cpSpace* space, cpDataPointer data);
    static void separateTrampoline(cpArbiter* arb, cpSpace* space, cpDataPointer data);
    static cpBool preSolveTrampoline(cpArbiter* arb, cpSpace* space, cpDataPointer data);
    void onShapesBegin(Listener& listener, cpArbiter* arb);
    void onShapesSeparate(Listener& listener, cpArbiter* arb);
    void breakJoints();
    void applyRollingFriction();
    void runPending();
    void enterSolver(Joint& joint);
    void prepareEngine();
    void installHandler(Listener& listener);
    void addToEngine(Body& body);
    void removeShapesOf(Body& body);
    static Order::Entry entryOf(const Body& body);
    static void putAt(Body& body, const Order::Entry& entry);
    void applySolver(Joint& joint) const;
    void unsubscribe(std::uint64_t id);

    cpSpace* space_;
    Solver solver_;
    std::vector<Body*> bodies_;
    std::vector<Order::Entry> entered_;  // how each of bodies_ entered, alike indexed
    std::vector<Joint*> joints_;
    std::vector<Joint*> waiting_;
    std::pmr::unsynchronized_pool_resource pairPool_;  // before the listeners: their counts live in it
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<std::function<void()>> pending_;
    std::vector<Joint*> broken_;
    std::vector<void*> released_;  // arbiters the shapes leaving now gave back
    std::vector<BreakEntry> breakListeners_;
    std::uint64_t nextSubscription_ = 1;
    bool callingBreakListeners_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // subscriptions see the space go by it
    std::exception_ptr error_;
    bool stepping_ = false;
    bool tearingDown_ = false;
};

}  // namespace platform::physics
