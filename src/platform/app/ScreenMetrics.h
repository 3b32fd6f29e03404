#pragma once

#include "platform/display/Geometry.h"

#include <SDL.h>

namespace platform {

// What the game needs to know about the screen, in window pixels.
struct ScreenMetrics {
    int drawableWidth = 0;
    int drawableHeight = 0;
    Rectangle visibleBounds;  // the part of the window the game may draw into
    float dpi = 0;            // diagonal dots per inch
    bool dpiReported = false; // false: `dpi` is the fallback

    // Diagonal assumed when the system reports no density.
    static constexpr float fallbackDiagonalInches = 15.0f;

    // Reads the renderer's output size and the window's display density.
    static ScreenMetrics read(SDL_Window* window, SDL_Renderer* renderer, float dpiOverride = 0);
    // The density used when none (or 0) is reported: the drawable diagonal
    // over fallbackDiagonalInches.
    static float fallbackDpi(int widthPx, int heightPx);
};

}  // namespace platform
