/*
 * Reduces a picture's alpha channel to a coarse byte map when the image is built, then answers
 * each touch with a single lookup in it. The constructor sets the map and the unit-to-pixel factor
 * together, and hitTest only reads them. Without usable pixels the map stays 0 by 0 and no point
 * hits.
 */
#include "ui/SmartImage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

SmartImage::SmartImage(const SDL_Surface* obraz, platform::TextureRef tekstura, double skalaMapy)
    : platform::Image(std::move(tekstura)), skalaMapy_(skalaMapy > 0 ? skalaMapy : 0.5) {
    setAskedWhenHidden(true);
    if (!obraz || obraz->w <= 0 || obraz->h <= 0) return;
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(obraz), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return;
    const int w = rgba->w;
    const int h = rgba->h;
    szerMapy_ = static_cast<int>(std::ceil(w * skalaMapy_));
    wysMapy_ = static_cast<int>(std::ceil(h * skalaMapy_));
    mapaTrafien.assign(static_cast<std::size_t>(szerMapy_) * wysMapy_, 0);
    // Nearest sampling: each map pixel takes the source pixel under its centre.
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int my = 0; my < wysMapy_; ++my) {
        // Map sides are rounded up, so the last centre can fall past the source: 5 rows at scale
        // 0.5 give 3 map rows, and row 2 asks for 2.5 / 0.5 = 5, which is held to 4.
        const int sy = std::min(h - 1, static_cast<int>((my + 0.5) / skalaMapy_));
        for (int mx = 0; mx < szerMapy_; ++mx) {
            const int sx = std::min(w - 1, static_cast<int>((mx + 0.5) / skalaMapy_));
            mapaTrafien[static_cast<std::size_t>(my) * szerMapy_ + mx] = pixels[sy * rgba->pitch + sx * 4 + 3];
        }
    }
    SDL_UnlockSurface(rgba.get());
    const float szer = localBounds().width;
    // One factor serves both axes. A picture 200 pixels wide shown 100 units wide gives 2, so at
    // map scale 0.5 a touch at x = 30 reads column 30.
    pikseleNaJednostke_ = szer > 0 ? w / static_cast<double>(szer) : 1.0;
}

platform::DisplayObject* SmartImage::hitTest(platform::Point p) {
    if (!visible() && !touchable()) return nullptr;
    const platform::Rectangle b = localBounds();
    if (!(p.x >= 0 && p.y >= 0 && p.x < b.width && p.y < b.height)) return nullptr;
    // Touch points are in stage units; the map follows the source's pixels.
    const int mx = static_cast<int>(std::floor(p.x * pikseleNaJednostke_ * skalaMapy_));
    const int my = static_cast<int>(std::floor(p.y * pikseleNaJednostke_ * skalaMapy_));
    if (mx < 0 || my < 0 || mx >= szerMapy_ || my >= wysMapy_) return nullptr;
    return mapaTrafien[static_cast<std::size_t>(my) * szerMapy_ + mx] > progAlfa ? this : nullptr;
}
