#pragma once

#include "platform/tween/Animatable.h"
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Juggler;

// Moves properties of one target from their values at the start (after the
// delay) to end values over a time. Made by Juggler::tween, which owns it;
// the reference stays valid while the tween runs. A newer tween of the same
// target and property in the same juggler takes that property over; a tween
// left with no property is dropped and its completion never runs. Nothing
// runs once the target's owner is destroyed.
class Tween : public Animatable {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    Tween(Juggler& juggler, const void* target, std::weak_ptr<void> owner, DisplayObject* display, double seconds,
          Ease curve);

    // Any float property, named for replacement by newer tweens.
    Tween& animate(const std::string& property, Getter get, Setter set, float endValue);
    // Properties of a display target.
    Tween& x(float v);
    Tween& y(float v);
    Tween& moveTo(float x, float y) { return this->x(x).y(y); }
    Tween& rotation(float radians);
    Tween& scaleX(float v);
    Tween& scaleY(float v);
    Tween& scaleTo(float v) { return scaleX(v).scaleY(v); }
    Tween& alpha(float v);

    Tween& delay(double seconds);
    Tween& ease(Ease curve);
    // Total runs; 0 repeats for ever. Default 1.
    Tween& repeatCount(int count);
    // Every second run goes backwards (yoyo).
    Tween& reverse(bool on = true);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onRepeat(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    // Runs again from the beginning, delay included, with the same start
    // values. Works while the tween runs and inside its own completion.
    void restart();
    // A paused tween keeps its place and its target's values until resumed.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    const void* target() const { return target_; }
    bool isComplete() const { return done_; }
    double totalTime() const { return seconds_; }
    double currentTime() const { return current_; }
    // The eased progress of the current run (0..1 before easing).
    float progress() const;

    void advanceTime(double seconds) override;

private:
    friend class Juggler;
    struct Property {
        std::string name;
        Getter get;
        Setter set;
        float start = 0, end = 0;
    };
    bool ownerAlive() const { return owned_ ? !owner_.expired() : true; }
    // Takes `name` away from this tween; returns true when none is left.
    bool dropProperty(const std::string& name);
    Tween& displayProperty(const std::string& name, float v);

    Juggler& juggler_;
    const void* target_;
    std::weak_ptr<void> owner_;
    bool owned_;
    DisplayObject* display_;
    double seconds_;
    Ease curve_;
    std::vector<Property> props_;
    double delay_ = 0, delayLeft_ = 0;
    double current_ = 0;
    int repeat_ = 1;
    int runsLeft_ = 1;
    int run_ = 0;
    bool reverse_ = false;
    bool started_ = false;
    bool done_ = false;
    bool replaced_ = false;
    bool paused_ = false;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace platform
