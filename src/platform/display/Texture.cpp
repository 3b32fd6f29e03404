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

std::shared_ptr<TexturePage> TexturePage::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, float scale,
                                                      const std::string& nameForLog, CpuPixels cpuPixels) {
    if (!surface) return nullptr;
    const bool keep = cpuPixels == CpuPixels::Keep || !renderer;
    // An RGBA32 surface that is not kept is uploaded as it is, never copied.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !keep
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        std::fprintf(stderr, "texture %s: %s\n", nameForLog.c_str(), SDL_GetError());
        return nullptr;
    }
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
