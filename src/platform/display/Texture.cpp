#include "platform/display/Texture.h"

#include <SDL_image.h>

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
    const float fxReal = std::floor(x * s), fyReal = std::floor(y * s);
    // Compared as reals first: a point far outside (or NaN) is never cut to an int.
    if (!(fxReal >= 0 && fyReal >= 0 && fxReal < static_cast<float>(frameWidth) && fyReal < static_cast<float>(frameHeight)))
        return std::nullopt;
    const int fx = static_cast<int>(fxReal);
    const int fy = static_cast<int>(fyReal);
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

TextureRef textureFromPixels(SDL_Renderer* renderer, const Pixels& pixels, float scale, const std::string& name) {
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
    return Texture::whole(std::make_shared<TexturePage>(texture, nullptr, scale), name);
}

namespace {

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

TextureRef textureFromPng(SDL_Renderer* renderer, std::string_view bytes, float scale, const std::string& name,
                          int maxSidePx) {
    // Signature, then the IHDR chunk: length, type, width, height.
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.size() > (1u << 30) || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") {
        std::fprintf(stderr, "picture %s: not a PNG file\n", name.c_str());
        return nullptr;
    }
    const std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(maxSidePx) || h > static_cast<std::uint32_t>(maxSidePx)) {
        std::fprintf(stderr, "picture %s: %u x %u pixels is outside 1..%d a side\n", name.c_str(), w, h, maxSidePx);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        std::fprintf(stderr, "picture %s: %s\n", name.c_str(), IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<TexturePage> page = TexturePage::fromSurface(renderer, surface, scale, name);
    SDL_FreeSurface(surface);
    return page ? Texture::whole(std::move(page), name) : nullptr;
}

}  // namespace platform
