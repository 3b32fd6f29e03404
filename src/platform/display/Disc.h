#pragma once

#include "platform/display/DisplayObject.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// A filled circle of `radius` centred on its own origin. Touches hit it
// inside the circle only.
class Disc : public DisplayObject {
public:
    explicit Disc(float radius, std::uint32_t color = 0xFFFFFF, int segments = 64);

    float radius() const { return radius_; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { change(color_, rgb); }

    Rectangle localBounds() const override { return {-radius_, -radius_, 2 * radius_, 2 * radius_}; }
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    float radius_;
    std::uint32_t color_;
    std::vector<Point> corners_;
};

}  // namespace platform
