/*
 * Places, draws, hit-tests and ends the objects of the display tree. Matrices are computed from
 * the fields on demand by walking up the parents, so no cached transform can go stale. Events run
 * listeners that may destroy objects or rearrange the tree, so dispatch and broadcast collect weak
 * handles first and check each one before use. Those handles depend on token_, which destroy()
 * drops.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisposalQueue.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <vector>

namespace platform {

// The char's value means nothing; only the lifetime of the shared token counts.
DisplayObject::DisplayObject() : token_(std::make_shared<char>(0)) {}

DisplayObject::~DisplayObject() = default;

float DisplayObject::width() const { return bounds(parent_).width; }
float DisplayObject::height() const { return bounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    const float local = localBounds().width;
    if (local > 0) {
        // Keep the current orientation: scale by the ratio of wanted to actual.
        const float actual = width();
        // Width 50 at scale 0.5, set to 100, gives 0.5 * 100 / 50 = 1. The ratio also keeps a
        // flipped scale negative. An object scaled to 0 has no ratio, so it starts from the local
        // width.
        change(scaleX_, actual > 0 ? scaleX_ * w / actual : w / local);
    }
}

void DisplayObject::setHeight(float h) {
    const float local = localBounds().height;
    if (local > 0) {
        const float actual = height();
        change(scaleY_, actual > 0 ? scaleY_ * h / actual : h / local);
    }
}

Matrix DisplayObject::transformationMatrix() const {
    const float cs = std::cos(rotation_), sn = std::sin(rotation_);
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    // Chosen so that the pivot lands on (x_, y_): with pivot 10, scale 2, no rotation and x 100,
    // tx is 80, and 10 * 2 + 80 = 100.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

namespace {
Matrix toRoot(const DisplayObject* o) {
    Matrix m;
    // Each parent's transform goes outside the product so far. A null object leaves the identity.
    for (; o; o = o->parent()) m = Matrix::concat(o->transformationMatrix(), m);
    return m;
}
}  // namespace

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_ && parent_) return transformationMatrix();
    const Matrix mine = toRoot(this);
    if (!targetSpace) return mine;
    // Up to global space, then down into the target, so the target need not be an ancestor.
    return Matrix::concat(toRoot(targetSpace).inverted(), mine);
}

Rectangle DisplayObject::bounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).bounds(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }
Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask_.get() == mask) return;
    mask_ = mask ? mask->handle() : Handle<DisplayObject>();
    // Not cleared when the mask is replaced, since other objects may still be clipped to it.
    if (mask) mask->isMask_ = true;
    Redraw::request();
}

bool DisplayObject::shows() const {
    // Hidden parents are not looked at, so a change below one still asks for a redraw.
    if (visible_ && alpha_ > 0.0f) return true;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o->isMask_) return true;
    return false;
}

void DisplayObject::setAlpha(float v) {
    v = v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
    if (v == alpha_) return;
    const bool showed = shows();
    // Ask before and after the change: fading to 0 ends with shows() false, yet one more frame
    // must be drawn to remove the object.
    alpha_ = v;
    if (showed || shows()) Redraw::request();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    const bool showed = shows();
    visible_ = v;
    if (showed || shows()) Redraw::request();
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

std::unique_ptr<DisplayObject> DisplayObject::removeFromParent() {
    if (!parent_) return nullptr;
    return parent_->removeChild(this);
}

void DisplayObject::destroy() {
    if (destroyed()) return;
    // leaving_ stops a second broadcast when a listener calls destroy() again. That inner call
    // finishes the job, and the outer one returns at the check below.
    if (parent_ && stage() && !leaving_) {
        leaving_ = true;
        broadcast(this, events::removedFromStage);
        leaving_ = false;
        if (destroyed()) return;
    }
    Redraw::request();  // gone from view, or from a mask
    // Must come after the broadcast, because dispatchEvent refuses an object without a token.
    token_.reset();  // every Handle, tween and delayed call of this object dies now
    removeEventListeners();
    onDestroy();
    // The queue takes ownership because a handler of this object may still be running. An object
    // without a parent stays with its owner.
    if (parent_) DisposalQueue::instance().add(parent_->removeChild(this));
}

void DisplayObject::broadcast(DisplayObject* root, const char* type) {
    std::vector<Handle<DisplayObject>> targets;
    std::vector<DisplayObject*> todo{root};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        if (o->hasEventListener(type)) targets.push_back(o->handle());
        // Children are pushed last to first, so the first is popped first and parents come before
        // their children. No listener runs in this pass, so raw pointers are enough.
        if (auto* s = dynamic_cast<Sprite*>(o))
            for (int i = s->numChildren() - 1; i >= 0; --i) todo.push_back(s->childAt(i));
    }
    for (const auto& h : targets)
        if (DisplayObject* o = h.get()) {
            Event e(type);
            o->dispatchEvent(e);
        }
}

void DisplayObject::dispatchEvent(Event& event) {
    if (destroyed()) return;
    // The path is fixed before any listener runs, so moving an object midway does not change who
    // gets the event.
    std::vector<Handle<DisplayObject>> chain{handle()};
    if (event.bubbles())
        for (Sprite* p = parent_; p; p = p->parent_) chain.push_back(p->handle());
    for (const auto& h : chain) {
        DisplayObject* current = h.get();
        if (!current) continue;
        event.setTargets(this, current);
        current->deliver(event);
        if (event.stopped()) break;
    }
}

void DisplayObject::render(RenderSupport& support, const Matrix& parentMatrix, float parentAlpha) {
    if (!visible_ || alpha_ <= 0.0f) return;
    const Matrix m = Matrix::concat(parentMatrix, transformationMatrix());
    DisplayObject* mask = mask_.get();
    // The clip is the mask's bounding box, so a rotated mask clips to the upright box around it.
    // Each push needs the pop below.
    if (mask) support.pushClip(support.stageToWindow().bounds(mask->bounds(nullptr)));
    draw(support, m, parentAlpha * alpha_);
    if (mask) support.popClip();
}

}  // namespace platform
