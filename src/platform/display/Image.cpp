/*
 * Places a texture's trimmed region inside its untrimmed frame and passes the result on as one
 * quad. draw() only adds the image's own colour and blend mode and leaves the rest to the static
 * drawTexture(), so other drawables get the same placement.
 */
#include "platform/display/Image.h"

#include "platform/display/RenderSupport.h"

#include <cstdio>

namespace platform {

Image::Image(TextureRef texture) : texture_(std::move(texture)) {}

Rectangle Image::localBounds() const {
    if (!texture_) return {};
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::drawTexture(RenderSupport& support, const Matrix& matrix, const Texture& t, std::uint32_t color,
                        float alpha, SDL_BlendMode blend) {
    if (!t.page || !t.page->sdl()) {
        // Reported once by name, then drawn as nothing.
        if (support.firstReport("texture " + t.name))
            std::fprintf(stderr, "texture %s: not on the GPU, drawn as nothing\n", t.name.c_str());
        return;
    }
    const float s = t.scale();
    const float pw = static_cast<float>(t.page->widthPx()), ph = static_cast<float>(t.page->heightPx());
    if (pw <= 0 || ph <= 0) return;
    // Pixels divided by the scale give stage units: at scale 2, a frameX of -10 and a region 100
    // wide give a quad that starts at x = 5 and is 50 across.
    const Rectangle rect{-t.frameX / s, -t.frameY / s, t.region.w / s, t.region.h / s};
    const SDL_FRect uv{t.region.x / pw, t.region.y / ph, t.region.w / pw, t.region.h / ph};
    support.drawQuad(matrix, rect, color, alpha, t.page->sdl(), uv, blend);
}

void Image::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    if (texture_) drawTexture(support, matrix, *texture_, color_, alpha, blend_);
}

}  // namespace platform
