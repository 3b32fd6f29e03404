#pragma once

#include "assetgen/Picture.h"

#include <string>
#include <vector>

namespace assetgen {

// One named, trimmed picture waiting for a place on a page.
struct AtlasEntry {
    std::string name;
    TrimmedPicture trimmed;
};

// Where an entry's trimmed pixels lie on its page.
struct AtlasPlacement {
    std::size_t entry = 0;  // index into the packed entries
    int x = 0;
    int y = 0;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<AtlasPlacement> placements;
};

// Packs pictures into as few pages as stb_rect_pack manages, each at most
// maxSide x maxSide and cut to the area it uses. Every picture keeps `padding`
// transparent pixels between itself and its neighbours (half of it towards
// the page edges). The same entries always give the same pages.
class AtlasPacker {
public:
    static constexpr int defaultMaxSide = 2048;
    static constexpr int defaultPadding = 2;

    // Throws AssetError naming a picture too large for one page.
    static std::vector<AtlasPage> pack(const std::vector<AtlasEntry>& entries, int maxSide = defaultMaxSide,
                                       int padding = defaultPadding);
};

}  // namespace assetgen
