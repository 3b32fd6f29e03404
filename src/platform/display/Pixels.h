#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A CPU-side picture: `width` x `height` pixels of 4 bytes each, R, G, B, A
// in memory order (SDL_PIXELFORMAT_RGBA32), rows top to bottom with no gap.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::size_t pitch() const { return static_cast<std::size_t>(width) * 4; }
    std::size_t bytes() const { return rgba.size(); }
};

}  // namespace platform
