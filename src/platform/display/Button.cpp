/*
 * Touch phases drive a single pressed flag, which draw reads to pick the look. Changes go through
 * change(), so a redraw is asked for only when a value really differs.
 */
#include "platform/display/Button.h"

#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace platform {

Button::Button(TextureRef up, TextureRef down) : up_(std::move(up)), downTex_(std::move(down)) {
    addEventListener(events::touch, [this](Event& e) { onTouch(e); });
}

void Button::setEnabled(bool v) {
    change(enabled_, v);
    // onTouch ignores the end of a touch while disabled, so without this the button would stay
    // pressed.
    if (!v) change(down_, false);
}

Rectangle Button::localBounds() const {
    return up_ ? Rectangle{0, 0, up_->width(), up_->height()} : Rectangle{};
}

DisplayObject* Button::hitTest(Point local) {
    if (!enabled_) return nullptr;
    return DisplayObject::hitTest(local);
}

void Button::onTouch(Event& e) {
    auto* touch = dynamic_cast<TouchEvent*>(&e);
    // Only touches on the button itself, not ones bubbling from elsewhere.
    if (!touch || e.target() != this || !enabled_) return;
    const bool inside = localBounds().contains(touch->location(this));
    switch (touch->phase()) {
        case TouchPhase::Began: change(down_, true); break;
        // Sliding off releases the look and sliding back presses it again.
        case TouchPhase::Moved: change(down_, inside); break;
        case TouchPhase::Ended: {
            // Read before the flag is cleared. The event goes out last, so its listeners already
            // see isDown() as false.
            const bool fire = down_ && inside;
            change(down_, false);
            if (fire) {
                Event triggered(events::triggered, true);
                dispatchEvent(triggered);
            }
            break;
        }
    }
}

void Button::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    const TextureRef& tex = down_ && downTex_ ? downTex_ : up_;
    if (!tex) return;
    if (!enabled_) alpha *= alphaWhenDisabled_;
    Matrix m = matrix;
    if (down_ && !downTex_) {
        // Shrink about the centre of the up picture.
        const Rectangle b = localBounds();
        const float s = scaleWhenDown_;
        // The offset is half the lost size: width 100 at 0.9 moves by 5 and spans 5 to 95, leaving
        // the centre at 50.
        const Matrix shrink{s, 0, 0, s, b.width * (1 - s) / 2, b.height * (1 - s) / 2};
        m = Matrix::concat(matrix, shrink);
    }
    Image::drawTexture(support, m, *tex, 0xFFFFFF, alpha, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
