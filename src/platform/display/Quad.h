/*
 * A display object of one solid colour, whose local bounds are the same rectangle that draw()
 * sends to the batch.
 */
#pragma once

#include "platform/display/DisplayObject.h"

#include <SDL.h>

#include <cstdint>

namespace platform {

// A filled rectangle from (0,0) to (width, height) in its own space.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { change(color_, rgb); }
    void setSize(float width, float height) { change(w_, width), change(h_, height); }
    SDL_BlendMode blendMode() const { return blend_; }
    void setBlendMode(SDL_BlendMode mode) { change(blend_, mode); }

    // The corner stays at the origin, so a quad is moved by its transform.
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    float w_, h_;
    // 0xRRGGBB; opacity comes from the alpha given to draw().
    std::uint32_t color_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace platform
