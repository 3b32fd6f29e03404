#pragma once

#include "platform/display/Pixels.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A GPU texture, with or without the CPU-side pixels it was made from.
// `scale` is pixels per stage unit: 1, 1.2 or 1.6.
class TexturePage {
public:
    // Whether a page made from a surface keeps a CPU copy of its pixels.
    enum class CpuPixels { Keep, Drop };

    // Takes ownership of both; either may be null.
    TexturePage(SDL_Texture* texture, SDL_Surface* pixels, float scale);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    // Uploads a surface (any format) to the renderer and, unless dropped,
    // keeps an RGBA32 copy. Without a renderer the copy is always kept: it is
    // all the page has. Returns null and logs when the upload fails.
    static std::shared_ptr<TexturePage> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, float scale,
                                                    const std::string& nameForLog,
                                                    CpuPixels cpuPixels = CpuPixels::Keep);

    SDL_Texture* sdl() const { return texture_; }
    // RGBA32 pixels, or null when they were not kept.
    const SDL_Surface* pixels() const { return pixels_; }
    int widthPx() const { return width_; }
    int heightPx() const { return height_; }
    float scale() const { return scale_; }

private:
    SDL_Texture* texture_;
    SDL_Surface* pixels_;
    int width_ = 0;
    int height_ = 0;
    float scale_;
};

// A named picture: a region of a page plus its untrimmed frame, as an atlas
// XML describes it (frameX/frameY are the offset of the frame's origin
// relative to the region, 0 or negative; all in page pixels).
struct Texture {
    std::shared_ptr<TexturePage> page;
    std::string name;
    SDL_Rect region{0, 0, 0, 0};
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;

    // Whole page as one picture.
    static std::shared_ptr<const Texture> whole(std::shared_ptr<TexturePage> page, std::string name);

    // Size in stage units (frame size over the page scale).
    float width() const { return frameWidth / scale(); }
    float height() const { return frameHeight / scale(); }
    float scale() const { return page ? page->scale() : 1.0f; }

    // Alpha (0..255) at a point given in stage units from the frame's
    // top-left corner; nullopt outside the frame or without CPU pixels.
    // Trimmed margins read as 0.
    std::optional<std::uint8_t> alphaAt(float x, float y) const;
};

using TextureRef = std::shared_ptr<const Texture>;

// A texture of its own page made from CPU pixels at `scale` pixels per stage
// unit, keeping no copy of them: the pixels may go once it exists. Null, with
// a line on stderr, without a renderer or when the upload fails.
TextureRef textureFromPixels(SDL_Renderer* renderer, const Pixels& pixels, float scale, const std::string& name);

}  // namespace platform
