/*
 * Wraps SDL textures in shared pages and describes pictures as regions of them. Surfaces and raw
 * pixel buffers take separate ways in, but both end in a TexturePage that frees what it holds when
 * its last reference goes. Only a page that kept its surface can answer alphaAt(); the others give
 * no value.
 */
#include "platform/display/Texture.h"

#include <cmath>
#include <cstdio>

namespace platform {

TexturePage::TexturePage(SDL_Texture* texture, SDL_Surface* pixels, float scale)
    : texture_(texture), pixels_(pixels), scale_(scale) {
    // The texture's own size wins; the surface is measured only for a page without a texture.
    if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
    else if (pixels_) {
        width_ = pixels_->w;
        height_ = pixels_->h;
    }
}

TexturePage::~TexturePage() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

std::shared_ptr<TexturePage> TexturePage::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, float scale,
                                                      const std::string& nameForLog, CpuPixels cpuPixels) {
    if (!surface) return nullptr;
    // With no renderer the pixels stay even when the caller asked to drop them.
    const bool keep = cpuPixels == CpuPixels::Keep || !renderer;
    // An RGBA32 surface that is not kept is uploaded as it is, never copied.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !keep
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        std::fprintf(stderr, "texture %s: %s\n", nameForLog.c_str(), SDL_GetError());
        return nullptr;
    }
    // The caller still owns its surface, so only a converted copy is freed. Setting rgba to null
    // also makes the page built below hold no pixels. A kept surface is converted even when it is
    // already RGBA32, because the page will free it in its destructor.
    auto freeCopy = [&] {
        if (rgba != surface) SDL_FreeSurface(rgba);
        rgba = nullptr;
    };
    SDL_Texture* texture = nullptr;
    if (renderer) {
        texture = SDL_CreateTextureFromSurface(renderer, rgba);
        if (!texture) {
            std::fprintf(stderr, "texture %s: %s\n", nameForLog.c_str(), SDL_GetError());
            freeCopy();
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (!keep) freeCopy();
    return std::make_shared<TexturePage>(texture, rgba, scale);
}

std::shared_ptr<const Texture> Texture::whole(std::shared_ptr<TexturePage> page, std::string name) {
    auto texture = std::make_shared<Texture>();
    // The sizes are read before page is moved from, and page must not be null.
    texture->region = {0, 0, page->widthPx(), page->heightPx()};
    texture->frameWidth = page->widthPx();
    texture->frameHeight = page->heightPx();
    texture->page = std::move(page);
    texture->name = std::move(name);
    return texture;
}

std::optional<std::uint8_t> Texture::alphaAt(float x, float y) const {
    if (!page || !page->pixels()) return std::nullopt;
    const float s = scale();
    // With scale 1.6, the stage point x = 10 falls on frame pixel 16.
    const float fxReal = std::floor(x * s), fyReal = std::floor(y * s);
    // Compared as reals first: a point far outside (or NaN) is never cut to an int.
    if (!(fxReal >= 0 && fyReal >= 0 && fxReal < static_cast<float>(frameWidth) && fyReal < static_cast<float>(frameHeight)))
        return std::nullopt;
    const int fx = static_cast<int>(fxReal);
    const int fy = static_cast<int>(fyReal);
    // Frame point to region point: the region starts -frameX into the frame.
    const int rx = fx + frameX;
    const int ry = fy + frameY;
    // Inside the frame but outside the region is a trimmed margin: with frameX = -4, frame pixel 3
    // gives rx = -1 and reads as transparent.
    if (rx < 0 || ry < 0 || rx >= region.w || ry >= region.h) return std::uint8_t{0};
    const SDL_Surface* px = page->pixels();
    const int sx = region.x + rx;
    const int sy = region.y + ry;
    if (sx < 0 || sy < 0 || sx >= px->w || sy >= px->h) return std::uint8_t{0};
    // Rows are stepped by pitch, not by width times 4, since SDL may pad them.
    const auto* row = static_cast<const std::uint8_t*>(px->pixels) + sy * px->pitch;
    return row[sx * 4 + 3];  // RGBA32: alpha is the fourth byte in memory
}

TextureRef textureFromPixels(SDL_Renderer* renderer, const Pixels& pixels, float scale, const std::string& name) {
    // SDL_UpdateTexture reads a full pitch for each row, so a buffer whose size does not match is
    // refused before the upload.
    if (!renderer || pixels.width < 1 || pixels.height < 1 || pixels.bytes() != pixels.pitch() * pixels.height) {
        std::fprintf(stderr, "texture %s: no renderer or no pixels\n", name.c_str());
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), static_cast<int>(pixels.pitch())) != 0) {
        std::fprintf(stderr, "texture %s: %s\n", name.c_str(), SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The null surface means alphaAt() has no answer for this texture.
    return Texture::whole(std::make_shared<TexturePage>(texture, nullptr, scale), name);
}

}  // namespace platform
