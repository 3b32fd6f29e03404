/*
 * Keeps one list of timed items (tweens, delayed calls and foreign animatables) and moves them on
 * in insertion order. Callbacks may add or remove items in the middle of an advance, so removal
 * only sets a flag, and the outermost advanceTime erases flagged items and finished tweens at its
 * end. Tweens are owned here, while other animatables are held by plain pointer.
 */
#include "platform/tween/Juggler.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double timeEpsilon = 1e-9;
}

Juggler& Juggler::main() {
    static Juggler juggler;
    return juggler;
}

// Each item has its own heap allocation, so the Item pointer held by advanceTime survives a
// reallocation of items_ when a callback adds something.
std::uint64_t Juggler::add(Item item) {
    item.id = nextId_++;
    const auto id = item.id;
    items_.push_back(std::make_unique<Item>(std::move(item)));
    return id;
}

void Juggler::addAnimatable(Animatable& animatable, std::weak_ptr<void> token) {
    if (contains(animatable)) return;
    Item item;
    item.animatable = &animatable;
    // An empty weak_ptr also reports expired, so this flag tells "no token given" apart from a
    // token that runs out later.
    item.hasToken = !token.expired();
    item.token = std::move(token);
    add(std::move(item));
}

void Juggler::remove(Animatable& animatable) {
    for (auto& item : items_)
        if (item->animatable == &animatable) item->removed = true;
}

bool Juggler::contains(const Animatable& animatable) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) {
        // A finished tween may stay in the list until the sweep, so it is counted as gone here.
        return !item->removed && item->animatable == &animatable && !(item->tween && item->tween->isComplete());
    });
}

Tween& Juggler::tween(DisplayObject& target, double seconds, Ease curve) {
    Item item;
    item.tween = std::make_unique<Tween>(*this, &target, target.lifeToken(), &target, seconds, curve);
    item.animatable = item.tween.get();
    // Taken before the item is moved away; the tween itself stays at the same heap address, so the
    // returned reference holds. No item token is set because the tween checks its owner itself.
    Tween& t = *item.tween;
    add(std::move(item));
    return t;
}

Tween& Juggler::tween(const void* target, std::weak_ptr<void> owner, double seconds, Ease curve) {
    Item item;
    item.tween = std::make_unique<Tween>(*this, target, std::move(owner), nullptr, seconds, curve);
    item.animatable = item.tween.get();
    Tween& t = *item.tween;
    add(std::move(item));
    return t;
}

// Runs as soon as the newer tween names the property, even if that tween still has a delay. An
// older tween of x and y that loses x goes on with y; one that loses its last property is removed.
void Juggler::takeOver(Tween& newer, const std::string& property) {
    for (auto& item : items_) {
        Tween* older = item->tween.get();
        if (!older || older == &newer || older->isComplete() || older->target() != newer.target()) continue;
        if (older->dropProperty(property)) item->removed = true;
    }
}

void Juggler::removeTweens(const void* target) {
    for (auto& item : items_)
        if (item->tween && item->tween->target() == target) {
            item->tween->done_ = true;
            // Without this flag a caller still holding the tween could revive it with restart().
            item->tween->replaced_ = true;
            item->removed = true;
        }
}

bool Juggler::containsTweens(const void* target) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) {
        return !item->removed && item->tween && item->tween->target() == target && !item->tween->isComplete();
    });
}

DelayedCallId Juggler::delayedCall(double seconds, std::function<void()> fn) {
    // Ids start at 1, so 0 can stand for "nothing scheduled".
    if (!fn) return 0;
    Item item;
    item.call = std::move(fn);
    item.callLeft = seconds;
    return add(std::move(item));
}

DelayedCallId Juggler::delayedCall(double seconds, std::function<void()> fn, DisplayObject& owner) {
    if (owner.destroyed() || !fn) return 0;
    Item item;
    item.call = std::move(fn);
    item.callLeft = seconds;
    item.token = owner.lifeToken();
    item.hasToken = true;
    return add(std::move(item));
}

void Juggler::removeDelayedCall(DelayedCallId id) {
    // Tweens and animatables draw ids from the same counter; the animatable test limits this to
    // delayed calls.
    for (auto& item : items_)
        if (item->id == id && !item->animatable) item->removed = true;
}

void Juggler::purge() {
    for (auto& item : items_) {
        item->removed = true;
        if (item->tween) item->tween->done_ = item->tween->replaced_ = true;
    }
    // During an advance the loop still indexes items_ and uses an Item pointer, so clearing is
    // left to the sweep. Otherwise the tweens are destroyed here and references to them end.
    if (depth_ == 0) items_.clear();
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // Counts nested advances, since a callback may call advanceTime again; an inner one must not
    // erase items the outer loop is still walking.
    ++depth_;
    // Items added from inside callbacks wait for the next advance.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        Item* item = items_[i].get();
        if (item->removed) continue;
        if (item->hasToken && item->token.expired()) {
            item->removed = true;
            continue;
        }
        if (!item->animatable) {
            item->callLeft -= seconds;
            if (item->callLeft <= timeEpsilon) {  // summed frame times fall a hair short
                // Flagged before the call runs, so a nested advance from inside fn cannot run it a
                // second time.
                item->removed = true;
                auto fn = std::move(item->call);
                fn();
            }
            continue;
        }
        item->animatable->advanceTime(seconds);
    }
    --depth_;
    // Sweeping after the loop lets a tween restarted from its own completion stay, as its done
    // flag is clear again by now.
    if (depth_ == 0)
        std::erase_if(items_, [](const auto& item) {
            return item->removed || (item->tween && item->tween->isComplete());
        });
}

}  // namespace platform
