/*
 * Feeds hand-made touches to a Stage and checks which display objects hear them, in what order,
 * and what becomes of objects that end while an event is being delivered. A typical test builds a
 * small tree, registers listeners that write to a local vector or counter, sends a touch id, phase
 * and stage point, then compares the record. Parents own their children, so the raw pointers kept
 * here are borrowed. Destroyed objects wait in the shared DisposalQueue until it is flushed, which
 * is why the tests that destroy something flush before their counters go out of scope.
 */
#include "platform/display/Button.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records every touch phase that reaches an object, by name.
struct Log {
    std::vector<std::string> lines;
    void watch(DisplayObject& o) {
        // The name is copied when the listener is registered, so an object must be named before it
        // is watched. The listener also keeps a pointer to this Log, which must stay in place
        // while touches are sent.
        o.on<TouchEvent>(events::touch, [this, name = o.name()](TouchEvent& e) {
            // Indexed by the numeric value of the phase, so the order of the words has to match
            // the order of the enum.
            static const char* phases[] = {"began", "moved", "ended"};
            lines.push_back(name + " " + phases[static_cast<int>(e.phase())]);
        });
    }
};

// The parent takes ownership and the caller gets a borrowed pointer, good until the quad is freed.
Quad* addQuad(Sprite& parent, const char* name, float x, float y, float w = 100, float h = 100) {
    auto* q = parent.addChild(std::make_unique<Quad>(w, h));
    q->setName(name);
    q->setPosition(x, y);
    return q;
}

// A picture that is hit only on its left half, and is asked while hidden.
class LeftHalf : public Quad {
public:
    // Without this setting a hidden object is passed over before its hitTest is asked, as the
    // "invisible" row below shows for a plain quad.
    LeftHalf() : Quad(100, 100) { setAskedWhenHidden(true); }
    // The ranges include their lower edge and leave out the upper one: x 0 hits, x 50 does not.
    DisplayObject* hitTest(Point p) override { return p.x >= 0 && p.x < 50 && p.y >= 0 && p.y < 100 ? this : nullptr; }
};

}  // namespace

TEST(Touch, LaterPhasesGoWhereTheTouchBegan) {
    Stage stage;
    Log log;
    log.watch(*addQuad(stage, "a", 0, 0));
    log.watch(*addQuad(stage, "b", 200, 0));
    stage.touch(1, TouchPhase::Began, {50, 50});
    // x 250 lies inside b, which spans 200 to 300, yet a must hear this phase because touch 1
    // began on it. Only the new touch 2 goes to b.
    stage.touch(1, TouchPhase::Moved, {250, 50});  // over b now
    stage.touch(1, TouchPhase::Ended, {250, 50});
    stage.touch(2, TouchPhase::Began, {250, 50});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a began", "a moved", "a ended", "b began"}));
}

TEST(Touch, WhichObjectsAreHit) {
    struct Row {
        const char* name;
        float alpha;
        bool visible;
        bool touchable;
        bool leftHalf;   // custom hit test asked while hidden
        Point at;
        bool hit;
    };
    const Row rows[] = {
        {"opaque", 1, true, true, false, {50, 50}, true},
        {"alpha 0 still takes touches", 0, true, true, false, {50, 50}, true},
        {"invisible", 1, false, true, false, {50, 50}, false},
        {"untouchable", 1, true, false, false, {50, 50}, false},
        {"outside", 1, true, true, false, {150, 50}, false},
        {"hidden but asked, inside its shape", 1, false, true, true, {25, 50}, true},
        {"hidden but asked, outside its shape", 1, false, true, true, {75, 50}, false},
    };
    // A fresh stage for each row, so no touch or object carries over. The object sits at the
    // origin unscaled, so stage points are also its local points.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage stage;
        DisplayObject* o = r.leftHalf ? stage.addChild(std::make_unique<LeftHalf>()) : addQuad(stage, "q", 0, 0);
        o->setAlpha(r.alpha);
        o->setVisible(r.visible);
        o->setTouchable(r.touchable);
        int touches = 0;
        o->addEventListener(events::touch, [&](Event&) { ++touches; });
        stage.touch(0, TouchPhase::Began, r.at);
        EXPECT_EQ(touches, r.hit ? 1 : 0);
    }
}

TEST(Touch, TopmostChildWinsAndTransformsApply) {
    Stage stage;
    auto* box = stage.addChild(std::make_unique<Sprite>());
    box->setPosition(100, 100);
    box->setScale(2);
    box->setRotation(3.14159265f / 2);  // local +x points down the stage
    Log log;
    log.watch(*addQuad(*box, "under", 0, 0, 20, 20));
    // Added after "under", so it lies on top. Both cover local (5, 5), and the later child takes
    // the touch.
    log.watch(*addQuad(*box, "over", 0, 0, 20, 10));
    // Local (5, 5) -> stage (100 - 10, 100 + 10); local (5, 15) only "under".
    stage.touch(0, TouchPhase::Began, {90, 110});
    // With scale 2 and a quarter turn, local (x, y) lands on stage (100 - 2y, 100 + 2x). Going
    // back, (70, 110) is local (5, 15): past the 10-high "over" but within the 20-high "under".
    stage.touch(1, TouchPhase::Began, {70, 110});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over began", "under began"}));
}

TEST(Touch, MaskLimitsHits) {
    Stage stage;
    auto* q = addQuad(stage, "q", 0, 0);
    Quad window(50, 100);
    q->setMask(&window);
    int touches = 0;
    q->addEventListener(events::touch, [&](Event&) { ++touches; });
    // x 75 is inside the 100-wide quad but beyond the 50-wide mask, so the touch is lost; x 25 is
    // inside both.
    stage.touch(0, TouchPhase::Began, {75, 50});
    EXPECT_EQ(touches, 0);
    stage.touch(1, TouchPhase::Began, {25, 50});
    EXPECT_EQ(touches, 1);
}

TEST(Events, ListenersRunInRegistrationOrderAndBubble) {
    Stage stage;
    auto* box = stage.addChild(std::make_unique<Sprite>());
    auto* q = addQuad(*box, "q", 0, 0);
    std::vector<std::string> order;
    // Declared early because the second listener captures it by reference. The real id is stored
    // when the third listener is registered, before the first touch is sent.
    ListenerId third = 0;
    q->addEventListener(events::touch, [&](Event&) { order.push_back("first"); });
    q->addEventListener(events::touch, [&](Event&) {
        order.push_back("second");
        q->removeEventListener(third);  // removed during delivery: does not run
    });
    third = q->addEventListener(events::touch, [&](Event&) { order.push_back("third"); });
    q->addEventListener(events::touch, [&](Event&) { order.push_back("fourth"); });
    // While an event bubbles, target stays the object that was hit and currentTarget becomes the
    // one whose listeners are running.
    box->addEventListener(events::touch, [&](Event& e) {
        order.push_back(e.target() == q && e.currentTarget() == box ? "parent" : "parent?");
    });
    stage.touch(0, TouchPhase::Began, {10, 10});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "fourth", "parent"}));

    order.clear();
    // Registered last on q, so the listeners before it have already run and only the parent is cut
    // off.
    q->addEventListener(events::touch, [](Event& e) { e.stopPropagation(); });
    stage.touch(1, TouchPhase::Began, {10, 10});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "fourth"}));
}

TEST(Button, TriggersOnlyWhenReleasedOnIt) {
    auto tex = std::make_shared<Texture>();
    // Frame and region get the same size, 100 by 50, so (50, 25) is the middle of the button and
    // (150, 25) is 50 past its right edge.
    tex->frameWidth = tex->region.w = 100;
    tex->frameHeight = tex->region.h = 50;
    struct Row {
        const char* name;
        bool enabled;
        Point end;
        int triggered;
    };
    const Row rows[] = {
        {"released on it", true, {50, 25}, 1},
        {"dragged off", true, {150, 25}, 0},
        {"disabled", false, {50, 25}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage stage;
        auto* b = stage.addChild(std::make_unique<Button>(tex));
        b->setEnabled(r.enabled);
        int triggered = 0;
        b->addEventListener(events::triggered, [&](Event&) { ++triggered; });
        stage.touch(0, TouchPhase::Began, {50, 25});
        // A disabled button does not even go down, so the release at the same point has nothing to
        // trigger.
        EXPECT_EQ(b->isDown(), r.enabled);
        // The move comes before the release, as in a real drag, so the button can learn that the
        // finger has left while the touch still lasts.
        stage.touch(0, TouchPhase::Moved, r.end);
        stage.touch(0, TouchPhase::Ended, r.end);
        EXPECT_EQ(triggered, r.triggered);
        EXPECT_FALSE(b->isDown());
    }
}

namespace {
// Counts destructor runs in an int owned by the test. It holds a reference, so that int must
// outlive the object.
struct Counted : Quad {
    explicit Counted(int& freed) : Quad(100, 100), freed_(freed) {}
    ~Counted() override { ++freed_; }
    int& freed_;
};
}  // namespace

TEST(DeferredDeletion, ObjectEndingItselfInItsHandlerIsFreedAtFrameEnd) {
    Stage stage;
    int freed = 0;
    auto* box = stage.addChild(std::make_unique<Sprite>());
    auto* q = box->addChild(std::make_unique<Counted>(freed));
    // A handle turns false as soon as its object is destroyed, although the memory is still there.
    // The raw pointer q cannot tell the difference.
    auto handle = q->handle<Counted>();
    std::vector<std::string> seen;
    q->addEventListener(events::touch, [&, q](Event&) {
        q->destroy();
        q->setX(5);  // still allocated: this must be safe
        seen.push_back(q->destroyed() ? "destroyed" : "alive");
    });
    q->addEventListener(events::touch, [&](Event&) { seen.push_back("later listener"); });
    box->addEventListener(events::touch, [&](Event&) { seen.push_back("parent"); });
    stage.touch(0, TouchPhase::Began, {10, 10});
    // Destroying q silences its own remaining listeners, but the event still reaches the parent.
    EXPECT_EQ(seen, (std::vector<std::string>{"destroyed", "parent"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(freed, 0);
    stage.touch(0, TouchPhase::Ended, {10, 10});  // its target is gone: nothing
    // Memory is released here and not in destroy, which lets a handler finish running on an object
    // that it has just ended.
    DisposalQueue::instance().flush();
    EXPECT_EQ(freed, 1);
}

TEST(DeferredDeletion, ChildEndingItsParentFreesBothAtFrameEnd) {
    Stage stage;
    int freed = 0;
    auto* screen = stage.addChild(std::make_unique<Sprite>());
    auto* q = screen->addChild(std::make_unique<Counted>(freed));
    q->addEventListener(events::touch, [screen, q](Event&) {
        screen->destroy();
        // Ending the parent marks its children destroyed at once, before the handler returns.
        EXPECT_TRUE(q->destroyed());
    });
    stage.touch(0, TouchPhase::Began, {10, 10});
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(freed, 0);
    DisposalQueue::instance().flush();
    // Only q is a Counted, so 1 means that the child was freed along with its parent.
    EXPECT_EQ(freed, 1);
}

TEST(DisplayTree, ChildOrderAndBounds) {
    Sprite root;
    auto* a = addQuad(root, "a", 0, 0, 10, 10);
    auto* b = addQuad(root, "b", 20, 0, 10, 10);
    // Gives the order b, a; the swap below turns it back to a, b.
    root.setChildIndex(b, 0);
    EXPECT_EQ(root.childAt(0), b);
    root.swapChildren(a, b);
    EXPECT_EQ(root.childAt(0), a);
    EXPECT_EQ(root.childByName("b"), b);
    EXPECT_EQ(a->parent(), &root);
    // Ownership comes back to the caller, so b stays alive in taken after leaving the tree.
    auto taken = root.removeChild(b);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->parent(), nullptr);
    EXPECT_EQ(root.numChildren(), 1);

    auto* inner = root.addChild(std::make_unique<Sprite>());
    inner->setPosition(100, 50);
    inner->setScale(2);
    auto* c = addQuad(*inner, "c", 5, 5, 10, 10);
    // Without a target space the result is in root coordinates: x is 100 + 2 * 5 = 110, y is 50 +
    // 2 * 5 = 60 and the width is 2 * 10 = 20.
    const Rectangle r = c->bounds(nullptr);
    EXPECT_FLOAT_EQ(r.x, 110);
    EXPECT_FLOAT_EQ(r.y, 60);
    EXPECT_FLOAT_EQ(r.width, 20);
    const Point back = c->globalToLocal(c->localToGlobal({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
    // a is in another branch, so the conversion goes up to the root and down again. a sits
    // unscaled at the origin, hence the same 110.
    const Rectangle inA = c->bounds(a);
    EXPECT_FLOAT_EQ(inA.x, 110);
    // The position (5, 5) now places the quad's centre. Half a turn about the centre maps the
    // square onto itself, so it covers 0 to 10 in inner.
    c->setPivot(5, 5);
    c->setRotation(3.14159265f);
    EXPECT_NEAR(c->bounds(inner).x, 0, 1e-4);
    EXPECT_NEAR(c->bounds(inner).y, 0, 1e-4);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
    Stage stage;
    std::vector<std::string> seen;
    auto watch = [&](DisplayObject& o, const char* name) {
        o.addEventListener(events::addedToStage, [&seen, name](Event&) { seen.push_back(std::string("+") + name); });
        o.addEventListener(events::removedFromStage, [&seen, name](Event&) { seen.push_back(std::string("-") + name); });
    };
    auto panel = std::make_unique<Sprite>();
    auto* inner = addQuad(*panel, "inner", 0, 0);
    // Watched before it joins the stage, so the events sent by addChild are recorded, parent
    // first.
    watch(*panel, "panel");
    watch(*inner, "inner");
    Sprite* p = stage.addChild(std::move(panel));
    EXPECT_EQ(seen, (std::vector<std::string>{"+panel", "+inner"}));
    seen.clear();
    auto taken = p->removeFromParent();
    EXPECT_EQ(seen, (std::vector<std::string>{"-panel", "-inner"}));
    // Off the stage: nothing is sent.
    seen.clear();
    // removeFromParent returns a base pointer; the cast holds because the object was made as a
    // Sprite.
    static_cast<Sprite*>(taken.get())->destroyChildren();
    EXPECT_TRUE(seen.empty());
    // Destroying on the stage sends removedFromStage first, once, even when a
    // listener destroys the object again.
    auto* q = addQuad(stage, "q", 0, 0);
    int removed = 0;
    // The nested destroy must neither send the event again nor recurse without end.
    q->addEventListener(events::removedFromStage, [&removed, q](Event&) {
        ++removed;
        q->destroy();
    });
    q->destroy();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(stage.numChildren(), 0);
    DisposalQueue::instance().flush();
}
