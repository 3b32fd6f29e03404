/*
 * Moves a Juggler forward by hand and checks what its tweens, delayed calls and movie clips have
 * done by then. No clock is read: expected values follow from the sum of the advanceTime
 * arguments, and where a halfway value matters the easing is linear, so it is a plain fraction.
 * Tweens live in the juggler and come back by reference so that settings can be chained.
 * Destroying an object must silence what it owns, both while its memory is still held and after
 * the DisposalQueue has been flushed.
 */
#include "platform/display/Quad.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

TEST(Easing, EndPointsAndShape) {
    struct Row {
        Ease curve;
        const char* name;
        float atHalf;
    };
    // Each Out value is 1 minus its In value, since Out is the In curve turned round, and the
    // InOut curves cross at 0.5. Back in gives 0.25 * (2.70158 * 0.5 - 1.70158), about -0.088, so
    // it is still below its start halfway through.
    const Row rows[] = {
        {Ease::Linear, "linear", 0.5f},
        {Ease::QuadIn, "quad in", 0.25f},
        {Ease::QuadOut, "quad out", 0.75f},
        {Ease::QuadInOut, "quad in-out", 0.5f},
        {Ease::SineIn, "sine in", 1 - std::sqrt(0.5f)},
        {Ease::SineOut, "sine out", std::sqrt(0.5f)},
        {Ease::SineInOut, "sine in-out", 0.5f},
        {Ease::ExpoIn, "expo in", 1.0f / 32},
        {Ease::ExpoOut, "expo out", 1 - 1.0f / 32},
        {Ease::ExpoInOut, "expo in-out", 0.5f},
        {Ease::BackIn, "back in", 0.125f * (2.70158f * 0.5f - 1.70158f) * 2},
        {Ease::BackOut, "back out", 1 - 0.125f * (2.70158f * 0.5f - 1.70158f) * 2},
        {Ease::BackInOut, "back in-out", 0.5f},
        {Ease::BounceIn, "bounce in", 1 - 0.765625f},
        {Ease::BounceOut, "bounce out", 0.765625f},
        {Ease::BounceInOut, "bounce in-out", 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(ease(r.curve, 0), 0, 1e-6);
        EXPECT_NEAR(ease(r.curve, 1), 1, 1e-6);
        EXPECT_NEAR(ease(r.curve, 0.5f), r.atHalf, 1e-5);
    }
    // Back overshoots below 0 on the way in, bounce never leaves 0..1.
    EXPECT_LT(ease(Ease::BackIn, 0.3f), 0);
    // Back out mirrors back in, so it passes 1 near the end where the other dips below 0 near the
    // start.
    EXPECT_GT(ease(Ease::BackOut, 0.7f), 1);
    // The small allowance covers float rounding close to the top of a bounce.
    for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(ease(Ease::BounceOut, t), 1.0f + 1e-6);
}

// Newer tweens of a property take it over from older ones, running or still
// in their delay; an older tween left with nothing never completes.
TEST(Tween, NewerTweenReplacesOlderOfSameProperty) {
    struct Row {
        const char* name;
        double olderDelay;
        bool olderAlsoTweensY;  // the older one keeps y when the newer takes x
        double newerStartsAt;   // seconds after the older was made
        bool olderCompletes;
        float finalX, finalY;
    };
    // In the first row the older tween has brought x to -50 when the newer one takes over. In the
    // third it loses x but still has y, so it runs on to 50 and completes.
    const Row rows[] = {
        {"running", 0.0, false, 0.5, false, 100, 0},
        {"waiting for its delay", 1.0, false, 0.5, false, 100, 0},
        {"keeps its other property", 0.0, true, 0.5, true, 100, 50},
        {"already finished", 0.0, false, 2.0, true, 100, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Juggler juggler;
        Quad q(10, 10);
        bool olderDone = false, newerDone = false;
        Tween& older = juggler.tween(q, 1.0, Ease::Linear).x(-100).delay(r.olderDelay);
        if (r.olderAlsoTweensY) older.y(50);
        older.onComplete([&] { olderDone = true; });
        // Quarter seconds are exact in binary, and the small margin keeps a start time from
        // costing an extra step: 0.5 gives two steps, 2.0 gives eight.
        for (double t = 0; t < r.newerStartsAt - 1e-9; t += 0.25) juggler.advanceTime(0.25);
        juggler.tween(q, 1.0, Ease::Linear).x(100).onComplete([&] { newerDone = true; });
        // Three seconds, longer than the longest older tween (1 s of delay and 1 s of running), so
        // a completion that was still to come would have shown.
        for (int i = 0; i < 12; ++i) juggler.advanceTime(0.25);
        EXPECT_EQ(olderDone, r.olderCompletes);
        EXPECT_TRUE(newerDone);
        EXPECT_FLOAT_EQ(q.x(), r.finalX);
        EXPECT_FLOAT_EQ(q.y(), r.finalY);
    }
}

TEST(Tween, DelayRepeatReverseAndCallbacks) {
    Juggler juggler;
    Quad q(1, 1);
    int updates = 0, repeats = 0, completes = 0;
    // repeatCount counts runs, not extra runs: 2 means one forward and one back, with a single
    // onRepeat between them.
    juggler.tween(q, 1.0, Ease::Linear)
        .x(10)
        .delay(0.5)
        .repeatCount(2)
        .reverse()
        .onUpdate([&] { ++updates; })
        .onRepeat([&] { ++repeats; })
        .onComplete([&] { ++completes; });
    juggler.advanceTime(0.25);  // still in the delay
    EXPECT_FLOAT_EQ(q.x(), 0);
    EXPECT_EQ(updates, 0);
    // One second in total, of which 0.5 was delay, so the first run is halfway.
    juggler.advanceTime(0.75);
    EXPECT_FLOAT_EQ(q.x(), 5);
    juggler.advanceTime(0.5);  // end of the first run, turns round
    EXPECT_FLOAT_EQ(q.x(), 10);
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(q.x(), 7.5f);
    // Far more time than is left. The tween stops at the end of the way back, at 0, and does not
    // begin a third run.
    juggler.advanceTime(5);
    EXPECT_FLOAT_EQ(q.x(), 0);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(juggler.containsTweens(&q));
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    Juggler juggler;
    Quad q(1, 1);
    juggler.tween(q, 1.0, Ease::Linear).alpha(0).delay(1);
    q.setAlpha(0.5f);  // changed while the tween waits
    // Half a second past the delay, so halfway from 0.5 to 0. Had the start been read when the
    // tween was made, at alpha 1, the result would be 0.5.
    juggler.advanceTime(1.5);
    EXPECT_FLOAT_EQ(q.alpha(), 0.25f);
}

TEST(Tween, RestartFromCompletionRunsAgain) {
    Juggler juggler;
    Quad q(1, 1);
    int completes = 0;
    Tween* t = &juggler.tween(q, 1.0, Ease::Linear).x(10);
    t->onComplete([&] {
        // Only the first completion restarts; without the test the tween would go on for good. The
        // tween must still be in the juggler after its own callback for this to work.
        if (++completes == 1) t->restart();
    });
    juggler.advanceTime(1.0);
    juggler.advanceTime(0.5);
    // 5 shows that the second run starts from the original 0. Starting from the 10 it had reached,
    // x would not move at all.
    EXPECT_FLOAT_EQ(q.x(), 5);
    juggler.advanceTime(0.5);
    EXPECT_EQ(completes, 2);
}

// A paused tween holds its place until resumed; one whose owner is destroyed
// while paused leaves the juggler.
TEST(Tween, PausedHoldsAndResumesWhereItStood) {
    Juggler juggler;
    Quad q(1, 1);
    Tween& t = juggler.tween(q, 1.0, Ease::Linear).x(10);
    juggler.advanceTime(0.5);
    t.setPaused(true);
    // Ten times what the tween had left, yet x stays at 5. After resuming, 0.25 s adds 2.5.
    juggler.advanceTime(5);
    EXPECT_FLOAT_EQ(q.x(), 5);
    EXPECT_TRUE(juggler.containsTweens(&q));
    t.setPaused(false);
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(q.x(), 7.5f);

    auto owner = std::make_unique<Sprite>();
    juggler.tween(*owner, 1.0).x(1).setPaused(true);
    juggler.advanceTime(0.1);
    owner->destroy();
    juggler.advanceTime(0.1);
    // The unique_ptr still holds the destroyed sprite, so its address remains a valid key to ask
    // with.
    EXPECT_FALSE(juggler.containsTweens(owner.get()));
}

TEST(Tween, AnyFloatThroughGetterAndSetter) {
    Juggler juggler;
    float volume = 0;
    // Stands for the lifetime of the tweened value. The tween may watch it but not share
    // ownership, or the reset below would not end anything.
    auto owner = std::make_shared<int>(0);
    juggler.tween(&volume, owner, 4.0, Ease::Linear)
        .animate("volume", [&] { return volume; }, [&](float v) { volume = v; }, 0.5f);
    // Half of the 4 s, so halfway from 0 to 0.5.
    juggler.advanceTime(2.0);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    owner.reset();  // the owner is gone: nothing more runs
    juggler.advanceTime(2.0);
    EXPECT_FLOAT_EQ(volume, 0.25f);
}

TEST(Juggler, DelayedCallsRunOnceInTimeOrderAndCanBeRemoved) {
    Juggler juggler;
    std::vector<std::string> calls;
    // Registered first but due last, so the order of the record comes from the delays and not from
    // registration.
    juggler.delayedCall(0.3, [&] { calls.push_back("b"); });
    juggler.delayedCall(0.1, [&] { calls.push_back("a"); });
    const auto dropped = juggler.delayedCall(0.2, [&] { calls.push_back("never"); });
    juggler.removeDelayedCall(dropped);
    juggler.advanceTime(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    // Extra time to show that finished calls do not run again and that the removed one stays
    // silent.
    juggler.advanceTime(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(Juggler, CallAddedFromACallbackWaitsForTheNextAdvance) {
    Juggler juggler;
    int inner = 0;
    // Both delays are zero, so only the rule that new calls wait separates them. Without it, a
    // callback that keeps adding itself would never let advanceTime return.
    juggler.delayedCall(0, [&] { juggler.delayedCall(0, [&] { ++inner; }); });
    juggler.advanceTime(0.1);
    EXPECT_EQ(inner, 0);
    juggler.advanceTime(0.1);
    EXPECT_EQ(inner, 1);
}

// What an object owns ends with it: tweens, delayed calls and clips.
TEST(Juggler, DestroyedObjectsCallbacksNeverRun) {
    Juggler juggler;
    Sprite root;
    auto* q = root.addChild(std::make_unique<Quad>(1.0f, 1.0f));
    // Two frames at 10 per second last 0.2 s, so the clip would complete in the 2 s step below if
    // it were still playing. The frames need no picture for that.
    auto* clip = root.addChild(std::make_unique<MovieClip>(std::vector<TextureRef>{nullptr, nullptr}, 10.0f));
    clip->setLoop(false);
    bool tweenDone = false, callRan = false, clipDone = false;
    juggler.tween(*q, 1.0).x(5).onComplete([&] { tweenDone = true; });
    // Passing q ties the call to it; the call is dropped when q is destroyed.
    juggler.delayedCall(0.5, [&] { callRan = true; }, *q);
    juggler.add(*clip);
    clip->addEventListener(events::complete, [&](Event&) { clipDone = true; });
    juggler.advanceTime(0.1);
    q->destroy();
    clip->destroy();
    juggler.advanceTime(2.0);
    DisposalQueue::instance().flush();
    // The step before the flush covers objects that are destroyed but still allocated; this one
    // shows that the juggler no longer touches them once they are freed.
    juggler.advanceTime(2.0);
    EXPECT_FALSE(tweenDone);
    EXPECT_FALSE(callRan);
    EXPECT_FALSE(clipDone);
    // A container's children end with it.
    auto* box = root.addChild(std::make_unique<Sprite>());
    auto* inner = box->addChild(std::make_unique<Quad>(1.0f, 1.0f));
    juggler.tween(*inner, 1.0).x(5).onComplete([&] { tweenDone = true; });
    // Only the container is destroyed by name; the tween belongs to its child.
    box->destroy();
    juggler.advanceTime(2.0);
    DisposalQueue::instance().flush();
    EXPECT_FALSE(tweenDone);
}

TEST(MovieClip, PlaysFramesAndCompletesOnceWhenNotLooping) {
    auto frame = [](const char* name) {
        auto t = std::make_shared<Texture>();
        t->name = name;
        return TextureRef(t);
    };
    MovieClip clip({frame("a"), frame("b"), frame("c")}, 10);
    int completes = 0;
    clip.addEventListener(events::complete, [&](Event&) { ++completes; });
    // Each frame lasts 0.1 s, so 0.15 s is inside the second one, index 1. The next 0.2 s makes
    // 0.35, which wraps at 0.3 to 0.05, back in frame 0 and without a complete event.
    clip.advanceTime(0.15);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.advanceTime(0.2);  // loops past the end
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(completes, 0);
    clip.setLoop(false);
    // Longer than the whole clip, so it stops on the last frame and reports completion once; the
    // later step adds no second event.
    clip.advanceTime(0.5);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.texture()->name, "c");
    EXPECT_TRUE(clip.isComplete());
    clip.advanceTime(0.5);
    EXPECT_EQ(completes, 1);
    clip.play();  // a finished clip starts over
    EXPECT_EQ(clip.currentFrame(), 0);
}

TEST(Juggler, FrameStepsAddUpToWholeSeconds) {
    // Sixty steps of 1/60 s do not sum to exactly 1 in floating point.
    Juggler juggler;
    Quad q(1, 1);
    bool called = false, done = false;
    juggler.delayedCall(0.5, [&] { called = true; });
    juggler.tween(q, 1.0).x(1).onComplete([&] { done = true; });
    // Thirty steps should reach 0.5 s. A sum that ends a hair short must still count as reached,
    // or the call would slip to the next frame.
    for (int i = 0; i < 30; ++i) juggler.advanceTime(1.0 / 60);
    EXPECT_TRUE(called);
    for (int i = 0; i < 30; ++i) juggler.advanceTime(1.0 / 60);
    EXPECT_TRUE(done);
}
