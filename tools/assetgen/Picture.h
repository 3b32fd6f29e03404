#pragma once

#include "platform/display/Pixels.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// A picture in straight (not premultiplied) RGBA, 4 bytes a pixel, rows top down.
struct Picture : platform::Pixels {
    Picture() = default;
    Picture(int w, int h) : platform::Pixels{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 0)} {}

    std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// A picture cut down to the box of its non-transparent pixels, with the place
// of that box inside the original (`left`, `top`). A fully transparent picture
// keeps one transparent pixel at its top-left corner.
struct TrimmedPicture {
    Picture picture;
    int left = 0;
    int top = 0;
    int fullWidth = 0;
    int fullHeight = 0;

    static TrimmedPicture trim(const Picture& source);
};

}  // namespace assetgen
