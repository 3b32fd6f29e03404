/*
 * Keeps an ordered list of owned children: drawing walks it forwards, hit-testing backwards, so
 * the child on top is asked first. Adding and removing announce the change to the child's subtree
 * when this sprite is on a stage. Those events run listeners that may change the list, so removal
 * looks the child up again afterwards. parent_ is a plain back pointer, set on insertion and
 * cleared on removal and in the destructor.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace platform {


Sprite::~Sprite() {
    // The children are freed after this body has run, and must not reach a half-destroyed parent
    // from their own destructors.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Sprite::addChildAt(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    // A cycle would make rendering recurse without end. contains() climbs the parent chain from
    // this sprite, so an ancestor at any depth is caught.
    if (child.get() == this || (dynamic_cast<Sprite*>(child.get()) && static_cast<Sprite*>(child.get())->contains(this))) {
        std::fprintf(stderr, "display: cannot add an object to itself or its own descendant\n");
        return nullptr;
    }
    DisplayObject* raw = child.get();
    index = std::clamp(index, 0, numChildren());
    raw->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    Redraw::request();
    // Sent last, so that listeners find the child already linked and in its place.
    if (stage()) broadcast(raw, events::addedToStage);
    return raw;
}

std::unique_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child) {
    const int i = childIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

std::unique_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObject* leaving = children_[index].get();
    // leaving_ keeps a listener that removes the same child again from sending the event twice:
    // the inner call skips this block and takes the child out, and the lookup below then finds it
    // gone.
    if (stage() && !leaving->destroyed() && !leaving->leaving_) {
        auto alive = leaving->handle();
        leaving->leaving_ = true;
        broadcast(leaving, events::removedFromStage);
        // The handle is asked before the raw pointer is used, since a listener may have destroyed
        // the child.
        if (!alive) return nullptr;
        leaving->leaving_ = false;
        index = childIndex(leaving);  // listeners may have moved it
        if (index < 0) return nullptr;
    }
    std::unique_ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    Redraw::request();
    return child;
}

void Sprite::destroyChildren() {
    while (!children_.empty()) children_.back()->destroy();
}

DisplayObject* Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

DisplayObject* Sprite::childByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    auto owned = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts positions with the child taken out: moving A in [A, B, C] to 2 gives [B, C,
    // A].
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(owned));
    if (index != from) Redraw::request();
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int i = childIndex(a), j = childIndex(b);
    if (i < 0 || j < 0 || i == j) return;
    std::swap(children_[i], children_[j]);
    Redraw::request();
}

bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rectangle Sprite::localBounds() const {
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (const auto& c : children_) {
        const Rectangle cb = c->bounds(this);
        // The first child seeds the box, because starting from zeros would stretch it to the
        // origin. With no children the result is an empty rectangle at (0, 0).
        if (!any) {
            l = cb.x, t = cb.y, r = cb.right(), b = cb.bottom();
            any = true;
        } else {
            l = std::min(l, cb.x), t = std::min(t, cb.y);
            r = std::max(r, cb.right()), b = std::max(b, cb.bottom());
        }
    }
    return {l, t, r - l, b - t};
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible() && !c->askedWhenHidden()) continue;
        const Point p = c->transformationMatrix().inverted().apply(local);
        // A point outside the child's mask passes through to the children below it.
        if (DisplayObject* m = c->mask(); m && !m->bounds(nullptr).contains(c->localToGlobal(p))) continue;
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void Sprite::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    for (const auto& c : children_) c->render(support, matrix, alpha);
}

void Sprite::onDestroy() {
    // Children end with their container: their tweens and callbacks stop now.
    for (const auto& c : children_) {
        DisplayObject* child = c.get();
        if (!child->destroyed()) {
            // Handles to the child turn null before its onDestroy() runs. A child that is itself a
            // sprite repeats this for its own children, so the whole subtree ends. The objects
            // stay in children_ here.
            child->token_.reset();
            child->removeEventListeners();
            child->onDestroy();
        }
    }
}

}  // namespace platform
