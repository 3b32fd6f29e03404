/*
 * Draws a circle as a polygon whose corners are computed once, while hit testing uses the exact
 * radius, so the segment count changes only the look.
 */
#include "platform/display/Disc.h"

#include "platform/display/RenderSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Disc::Disc(float radius, std::uint32_t color, int segments) : radius_(radius), color_(color) {
    // Fewer than three corners enclose no area.
    const int n = std::max(segments, 3);
    corners_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        corners_.push_back({static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
}

DisplayObject* Disc::hitTest(Point local) {
    if (!touchable()) return nullptr;
    // Squares avoid a root. The rim itself misses: with radius 5, (3, 4) gives 25 < 25.
    return local.x * local.x + local.y * local.y < radius_ * radius_ ? this : nullptr;
}

void Disc::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    support.drawPolygon(matrix, corners_.data(), static_cast<int>(corners_.size()), color_, alpha,
                        SDL_BLENDMODE_BLEND);
}

}  // namespace platform
