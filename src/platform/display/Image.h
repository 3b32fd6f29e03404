#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <cstdint>

namespace platform {

// Draws one texture at its frame size in stage units, trimmed margins kept,
// tinted by a colour (0xFFFFFF: as it is). A null texture draws nothing.
class Image : public DisplayObject {
public:
    explicit Image(TextureRef texture);

    const TextureRef& texture() const { return texture_; }
    void setTexture(TextureRef texture) { change(texture_, texture); }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { change(color_, rgb); }
    SDL_BlendMode blendMode() const { return blend_; }
    void setBlendMode(SDL_BlendMode mode) { change(blend_, mode); }

    // The untrimmed frame: (0, 0, frame width, frame height) in stage units.
    Rectangle localBounds() const override;

    // Draws a texture's region placed in its frame, for subclasses and
    // other drawables.
    static void drawTexture(RenderSupport& support, const Matrix& matrix, const Texture& texture,
                            std::uint32_t color, float alpha, SDL_BlendMode blend);

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    TextureRef texture_;
    std::uint32_t color_ = 0xFFFFFF;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace platform
