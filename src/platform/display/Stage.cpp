/*
 * Maps a stage of fixed size onto a viewport in the window and drives the tree below it with
 * touches, enter-frame events and drawing. Objects are remembered through handles between touch
 * phases and during the enter-frame pass, because listeners may destroy them in the meantime.
 */
#include "platform/display/Stage.h"

#include "platform/display/RenderSupport.h"

#include <vector>

namespace platform {

Stage::Stage(float width, float height) : width_(width), height_(height), viewport_{0, 0, width, height} {}

void Stage::setViewport(const Rectangle& r) {
    // An unchanged viewport returns early, so setting it repeatedly does not force redraws.
    if (r.x == viewport_.x && r.y == viewport_.y && r.width == viewport_.width && r.height == viewport_.height) return;
    viewport_ = r;
    Redraw::request();  // even while the stage itself is hidden: its children show
}

Matrix Stage::stageToWindow() const {
    // Each axis scales by itself: a stage 400 wide in a viewport 800 wide at x = 100 puts stage x
    // 50 at window x 200.
    return {viewport_.width / width_, 0, 0, viewport_.height / height_, viewport_.x, viewport_.y};
}

Point Stage::windowToStage(Point p) const { return stageToWindow().inverted().apply(p); }

void Stage::touch(int touchId, TouchPhase phase, Point stagePoint) {
    Redraw::request();
    DisplayObject* target = nullptr;
    if (phase == TouchPhase::Began) {
        // Hit-test in stage space: the stage's own transform is not applied.
        target = Sprite::hitTest(stagePoint);
        // The object hit first keeps the touch until it ends, even when the finger moves off it. A
        // miss clears the id, so its later phases reach nobody.
        if (target) touchTargets_[touchId] = target->handle();
        else touchTargets_.erase(touchId);
    } else {
        auto it = touchTargets_.find(touchId);
        if (it != touchTargets_.end()) target = it->second.get();
        if (phase == TouchPhase::Ended && it != touchTargets_.end()) touchTargets_.erase(it);
    }
    if (!target) return;
    TouchEvent event(touchId, phase, stagePoint);
    target->dispatchEvent(event);
}

namespace {
void collectListeners(DisplayObject* o, std::vector<Handle<DisplayObject>>& out) {
    if (o->hasEventListener(events::enterFrame)) out.push_back(o->handle());
    if (auto* s = dynamic_cast<Sprite*>(o))
        for (int i = 0; i < s->numChildren(); ++i) collectListeners(s->childAt(i), out);
}
}  // namespace

void Stage::advanceTime(double seconds) {
    // Listeners are gathered before the first dispatch, so they may change the tree freely. An
    // object destroyed during the pass is skipped, and one added during it waits for the next
    // call.
    std::vector<Handle<DisplayObject>> listeners;
    collectListeners(this, listeners);
    for (const auto& h : listeners) {
        if (DisplayObject* o = h.get()) {
            EnterFrameEvent event(seconds);
            o->dispatchEvent(event);
        }
    }
}

void Stage::renderFrame(RenderSupport& support) {
    SDL_Renderer* r = support.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(color_ >> 16), static_cast<Uint8>(color_ >> 8),
                           static_cast<Uint8>(color_), 255);
    SDL_RenderClear(r);
    support.begin(stageToWindow());
    // The stage's own transform stays identity; children draw in stage space.
    draw(support, stageToWindow(), 1.0f);
    support.flush();
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace platform
