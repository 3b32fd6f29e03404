#pragma once

#include "assetgen/Picture.h"

#include <string>

namespace assetgen {

// Renders SVG text with librsvg (cairo). The SVG's intrinsic width and height
// (px) are its size at scale 1; at scale s the picture is round(w * s) x
// round(h * s) pixels with the drawing scaled by exactly s. External files
// are never loaded.
class SvgRenderer {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    // Throws AssetError naming `fileForErrors` when the text does not parse or
    // has no usable width and height.
    static Size intrinsicSize(const std::string& svg, const std::string& fileForErrors);
    static Picture render(const std::string& svg, double scale, const std::string& fileForErrors);

    // Pixels of a side of `stageSize` units at `scale` (at least 1).
    static int pixelsFor(double stageSize, double scale);
};

}  // namespace assetgen
