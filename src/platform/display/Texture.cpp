#include "platform/display/Texture.h"

#include <cmath>
#include <cstdio>

namespace platform {

TexturePage::TexturePage(SDL_Texture* texture, SDL_Surface* pixels, float scale)
    : texture_(texture), pixels_(pixels), scale_(scale) {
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

std::shared_ptr<TexturePage> TexturePage::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                      float scale, const std::string& nameForLog) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        std::fprintf(stderr, "texture %s: %s\n", nameForLog.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = nullptr;
    if (renderer) {
        texture = SDL_CreateTextureFromSurface(renderer, rgba);
        if (!texture) {
            std::fprintf(stderr, "texture %s: %s\n", nameForLog.c_str(), SDL_GetError());
            SDL_FreeSurface(rgba);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return std::make_shared<TexturePage>(texture, rgba, scale);
}

std::shared_ptr<const Texture> Texture::whole(std::shared_ptr<TexturePage> page, std::string name) {
    auto texture = std::make_shared<Texture>();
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
    const int fx = static_cast<int>(std::floor(x * s));
    const int fy = static_cast<int>(std::floor(y * s));
    if (fx < 0 || fy < 0 || fx >= frameWidth || fy >= frameHeight) return std::nullopt;
    // Frame point to region point: the region starts -frameX into the frame.
    const int rx = fx + frameX;
    const int ry = fy + frameY;
    if (rx < 0 || ry < 0 || rx >= region.w || ry >= region.h) return std::uint8_t{0};
    const SDL_Surface* px = page->pixels();
    const int sx = region.x + rx;
    const int sy = region.y + ry;
    if (sx < 0 || sy < 0 || sx >= px->w || sy >= px->h) return std::uint8_t{0};
    const auto* row = static_cast<const std::uint8_t*>(px->pixels) + sy * px->pitch;
    return row[sx * 4 + 3];  // RGBA32: alpha is the fourth byte in memory
}

}  // namespace platform
