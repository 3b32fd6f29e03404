#pragma once

#include "platform/tween/Animatable.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

using DelayedCallId = std::uint64_t;

// Moves tweens, delayed calls and other animatables (clips, particle systems)
// on with the frame time. Anything owned by a display object stops when that
// object is destroyed. Items added while the juggler advances start on the
// next advance.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The juggler the frame loop advances.
    static Juggler& main();

    // An animatable display object (MovieClip, ParticleSystem); it leaves the
    // juggler when destroyed.
    template <class T>
    void add(T& object) {
        addAnimatable(static_cast<Animatable&>(object), object.lifeToken());
    }
    // Any animatable that outlives its place here, or that says when it ends by a token.
    void addAnimatable(Animatable& animatable, std::weak_ptr<void> token = {});
    void remove(Animatable& animatable);
    bool contains(const Animatable& animatable) const;

    // A tween of a display object's properties, default ease quad-out.
    Tween& tween(DisplayObject& target, double seconds, Ease curve = Ease::QuadOut);
    // A tween of properties of anything; it stops once `owner` expires
    // (an empty owner: never).
    Tween& tween(const void* target, std::weak_ptr<void> owner, double seconds, Ease curve = Ease::QuadOut);
    // Drops the target's tweens; their completions do not run.
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;

    DelayedCallId delayedCall(double seconds, std::function<void()> fn);
    // Does not run once `owner` is destroyed.
    DelayedCallId delayedCall(double seconds, std::function<void()> fn, DisplayObject& owner);
    void removeDelayedCall(DelayedCallId id);

    // Drops everything.
    void purge();
    void advanceTime(double seconds);
    // Seconds advanced so far.
    double elapsedTime() const { return elapsed_; }

private:
    friend class Tween;
    struct Item {
        std::uint64_t id = 0;
        Animatable* animatable = nullptr;  // for every kind
        std::unique_ptr<Tween> tween;      // owned tweens
        std::function<void()> call;        // delayed calls
        double callLeft = 0;
        std::weak_ptr<void> token;
        bool hasToken = false;
        bool removed = false;
    };
    // A property of `tween`'s target is taken over by `tween`.
    void takeOver(Tween& tween, const std::string& property);
    std::uint64_t add(Item item);

    std::vector<std::unique_ptr<Item>> items_;
    std::uint64_t nextId_ = 1;
    double elapsed_ = 0;
    int depth_ = 0;
};

}  // namespace platform
