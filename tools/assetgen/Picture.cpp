/*
 * Finds the bounding box of the pixels whose alpha is not 0 and copies it out row by row,
 * recording its offset and the full size so that the original frame can be restored.
 */
#include "assetgen/Picture.h"

#include <algorithm>
#include <cstring>

namespace assetgen {

TrimmedPicture TrimmedPicture::trim(const Picture& source) {
    // The box starts inside out, so the first visible pixel sets all four edges; right stays -1 if
    // there is none.
    int left = source.width, top = source.height, right = -1, bottom = -1;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            if (source.alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    TrimmedPicture out;
    out.fullWidth = source.width;
    out.fullHeight = source.height;
    if (right < 0) {
        out.picture = Picture(1, 1);
        return out;
    }
    out.left = left;
    out.top = top;
    // Both edges are inclusive: left 2 and right 4 make a width of 3.
    out.picture = Picture(right - left + 1, bottom - top + 1);
    for (int y = 0; y < out.picture.height; ++y)
        std::memcpy(&out.picture.rgba[static_cast<std::size_t>(y) * out.picture.width * 4],
                    &source.rgba[(static_cast<std::size_t>(y + top) * source.width + left) * 4],
                    static_cast<std::size_t>(out.picture.width) * 4);
    return out;
}

}  // namespace assetgen
