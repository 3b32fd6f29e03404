/*
 * Carries a set of float properties from start to end values, driven by the juggler's advanceTime.
 * The builder methods only record settings; start values are read on the first advance that gets
 * past the delay. Each advance spends its time on the delay first, then on one or more runs,
 * carrying any remainder over. Callbacks may end the tween or destroy its owner, so both are
 * checked again after each one that is followed by more work.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Juggler.h"

#include <algorithm>

namespace platform {

Tween::Tween(Juggler& juggler, const void* target, std::weak_ptr<void> owner, DisplayObject* display,
             double seconds, Ease curve)
    : juggler_(juggler), target_(target), owner_(std::move(owner)), owned_(!owner_.expired()), display_(display),
      seconds_(std::max(0.0, seconds)), curve_(curve) {
    // A tween made for an owner that is already gone never runs.
    if (display_ && display_->destroyed()) done_ = true;
}

Tween& Tween::animate(const std::string& property, Getter get, Setter set, float endValue) {
    juggler_.takeOver(*this, property);
    // takeOver skips this tween, so its own earlier entry is removed here: x(10) followed by x(20)
    // leaves one entry ending at 20.
    std::erase_if(props_, [&](const Property& p) { return p.name == property; });
    props_.push_back({property, std::move(get), std::move(set), 0, endValue});
    // The first advance has already read the start values, so a property added later reads its own
    // now.
    if (started_) props_.back().start = props_.back().get();
    return *this;
}

Tween& Tween::displayProperty(const std::string& name, float v) {
    // A tween made without a display object ignores these calls.
    if (!display_) return *this;
    // The accessors keep this plain pointer; advanceTime checks the owner before it uses them.
    DisplayObject* d = display_;
    if (name == "x") return animate(name, [d] { return d->x(); }, [d](float f) { d->setX(f); }, v);
    if (name == "y") return animate(name, [d] { return d->y(); }, [d](float f) { d->setY(f); }, v);
    if (name == "rotation")
        return animate(name, [d] { return d->rotation(); }, [d](float f) { d->setRotation(f); }, v);
    if (name == "scaleX") return animate(name, [d] { return d->scaleX(); }, [d](float f) { d->setScaleX(f); }, v);
    if (name == "scaleY") return animate(name, [d] { return d->scaleY(); }, [d](float f) { d->setScaleY(f); }, v);
    return animate(name, [d] { return d->alpha(); }, [d](float f) { d->setAlpha(f); }, v);
}

Tween& Tween::x(float v) { return displayProperty("x", v); }
Tween& Tween::y(float v) { return displayProperty("y", v); }
Tween& Tween::rotation(float v) { return displayProperty("rotation", v); }
Tween& Tween::scaleX(float v) { return displayProperty("scaleX", v); }
Tween& Tween::scaleY(float v) { return displayProperty("scaleY", v); }
Tween& Tween::alpha(float v) { return displayProperty("alpha", v); }

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    // Once the tween has started, a new delay takes effect only at the next restart().
    if (!started_) delayLeft_ = delay_;
    return *this;
}
Tween& Tween::ease(Ease curve) { curve_ = curve; return *this; }
Tween& Tween::repeatCount(int count) {
    repeat_ = std::max(0, count);
    runsLeft_ = repeat_;
    return *this;
}
Tween& Tween::reverse(bool on) { reverse_ = on; return *this; }
Tween& Tween::onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
Tween& Tween::onUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
Tween& Tween::onRepeat(std::function<void()> fn) { onRepeat_ = std::move(fn); return *this; }
Tween& Tween::onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

// started_ stays set, so the start values are not read again and onStart does not run a second
// time. A tween that was replaced or removed stays dead.
void Tween::restart() {
    if (replaced_) return;
    current_ = 0;
    delayLeft_ = delay_;
    run_ = 0;
    runsLeft_ = repeat_;
    done_ = false;
}

bool Tween::dropProperty(const std::string& name) {
    const auto before = props_.size();
    std::erase_if(props_, [&](const Property& p) { return p.name == name; });
    // A tween that never had a property is not counted as emptied, so it can serve as a plain
    // timer.
    if (before > 0 && props_.empty()) {
        replaced_ = true;
        done_ = true;
        return true;
    }
    return false;
}

float Tween::progress() const { return seconds_ > 0 ? static_cast<float>(current_ / seconds_) : 1.0f; }

// With a duration of 1, a delay of 0.25 and two runs, an advance of 1.5 spends 0.25 on the delay
// and 1 on the first run, then puts the second run at 0.25. With reverse on, that second run is
// eased at 0.75.
void Tween::advanceTime(double seconds) {
    if (paused_) {
        if (!ownerAlive()) done_ = true;  // a paused tween of a destroyed owner leaves too
        return;
    }
    double left = seconds;
    while (!done_) {
        if (!ownerAlive()) {
            done_ = true;
            return;
        }
        if (delayLeft_ > 0) {
            const double used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
            if (delayLeft_ > 0) return;
        }
        if (!started_) {
            started_ = true;
            for (Property& p : props_) p.start = p.get();
            if (onStart_) {
                onStart_();
                if (done_ || !ownerAlive()) return;
            }
        }
        const double before = current_;
        current_ = std::min(seconds_, current_ + left);
        if (seconds_ - current_ < 1e-9) current_ = seconds_;  // summed frame times fall a hair short
        // Snapping current_ to the end can use slightly more than was left, hence the floor at 0.
        left = std::max(0.0, left - (current_ - before));
        const double ratio = seconds_ > 0 ? current_ / seconds_ : 1.0;
        const bool backwards = reverse_ && run_ % 2 == 1;
        const float e = platform::ease(curve_, static_cast<float>(backwards ? 1.0 - ratio : ratio));
        for (Property& p : props_) p.set(p.start + (p.end - p.start) * e);
        if (onUpdate_) {
            onUpdate_();
            if (done_ || !ownerAlive()) return;
        }
        if (current_ < seconds_) return;
        // repeat_ 0 means endless. With a count of 3, runsLeft_ goes 3, 2, 1, and the run that
        // ends at 1 completes the tween.
        if (repeat_ == 0 || runsLeft_ > 1) {
            if (runsLeft_ > 1) --runsLeft_;
            ++run_;
            current_ = 0;
            if (onRepeat_) {
                onRepeat_();
                if (done_ || !ownerAlive()) return;
            }
            // An endless tween of zero length would never leave this loop, so it makes one run per
            // advance. Returning with no time left also keeps the end value in place until the
            // next advance.
            if (left <= 0 || seconds_ <= 0) return;
            continue;
        }
        // Set before the callback, because restart() inside it clears the flag again; setting it
        // afterwards would undo the restart.
        done_ = true;
        if (onComplete_) {
            auto fn = onComplete_;  // the tween may be restarted from inside
            fn();
        }
        // Time left over is not passed on to a restarted tween; it begins with the next advance.
        return;
    }
}

}  // namespace platform
