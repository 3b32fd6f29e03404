#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

// A picture button. While pressed it shows its down texture or, without one,
// shrinks about its centre. Dispatches events::triggered when a touch that
// began on it ends on it. A disabled button ignores touches and is drawn dimmed.
class Button : public DisplayObject {
public:
    explicit Button(TextureRef up, TextureRef down = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool isDown() const { return down_; }
    // Scale while pressed when there is no down texture (default 0.9).
    void setScaleWhenDown(float s) { change(scaleWhenDown_, s); }
    // Opacity while disabled (default 0.5).
    void setAlphaWhenDisabled(float a) { change(alphaWhenDisabled_, a); }
    void setUpTexture(TextureRef t) { change(up_, t); }
    void setDownTexture(TextureRef t) { change(downTex_, t); }
    const TextureRef& upTexture() const { return up_; }
    const TextureRef& downTexture() const { return downTex_; }

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    void onTouch(Event& e);

    TextureRef up_, downTex_;
    bool enabled_ = true;
    bool down_ = false;
    float scaleWhenDown_ = 0.9f;
    float alphaWhenDisabled_ = 0.5f;
};

}  // namespace platform
