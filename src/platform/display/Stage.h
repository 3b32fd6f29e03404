#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <cstdint>
#include <map>

namespace platform {

// The root of the tree: a fixed-size stage (800 x 480 units) drawn into the
// window through a viewport (stage units -> window pixels) the game sets.
class Stage : public Sprite {
public:
    static constexpr float defaultWidth = 800;
    static constexpr float defaultHeight = 480;

    explicit Stage(float width = defaultWidth, float height = defaultHeight);

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }

    // The window-pixel rectangle the stage's full size maps to.
    void setViewport(const Rectangle& windowPixels);
    const Rectangle& viewport() const { return viewport_; }
    // The viewport width over the stage width.
    float contentScaleFactor() const { return viewport_.width / width_; }
    Matrix stageToWindow() const;
    Point windowToStage(Point windowPixels) const;

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) {
        if (rgb != color_) color_ = rgb, Redraw::request();
    }

    // Touch input in stage units. A began finds its target by hit test; the
    // later phases of that touch go to the same object while it lives.
    void touch(int touchId, TouchPhase phase, Point stagePoint);
    // Sends the enter-frame event to every listening object in the tree.
    void advanceTime(double seconds);
    // Clears with the stage colour and draws the tree, flushed.
    void renderFrame(RenderSupport& support);

private:
    float width_, height_;
    Rectangle viewport_;
    std::uint32_t color_ = 0x000000;
    std::map<int, Handle<DisplayObject>> touchTargets_;
};

}  // namespace platform
