/*
 * Takes a snapshot of drawable size and density, working out a density when the system gives no
 * usable one.
 */
#include "platform/app/ScreenMetrics.h"

#include <cmath>

namespace platform {

float ScreenMetrics::fallbackDpi(int w, int h) {
    // Widened to float before multiplying, so large sizes cannot overflow int. 800 x 480 gives a
    // diagonal of about 933, hence about 62 dpi; 0 x 0 gives 96.
    const float diagonal = std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h);
    return diagonal > 0 ? diagonal / fallbackDiagonalInches : 96.0f;
}

ScreenMetrics ScreenMetrics::read(SDL_Window* window, SDL_Renderer* renderer, float dpiOverride) {
    ScreenMetrics m;
    if (renderer) SDL_GetRendererOutputSize(renderer, &m.drawableWidth, &m.drawableHeight);
    else if (window) SDL_GetWindowSize(window, &m.drawableWidth, &m.drawableHeight);
    m.visibleBounds = {0, 0, static_cast<float>(m.drawableWidth), static_cast<float>(m.drawableHeight)};
    float ddpi = 0;
    if (dpiOverride > 0) {
        ddpi = dpiOverride;
    } else if (window) {
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    }
    // Also turns away a zero, infinite or NaN density from a call that succeeded.
    m.dpiReported = std::isfinite(ddpi) && ddpi > 0;
    m.dpi = m.dpiReported ? ddpi : fallbackDpi(m.drawableWidth, m.drawableHeight);
    return m;
}

}  // namespace platform
