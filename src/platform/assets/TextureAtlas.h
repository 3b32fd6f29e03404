#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One sub-texture of an atlas page, in page pixels. The frame is the
// untrimmed picture: frameX/frameY are 0 or negative, the offset of the
// frame's origin relative to the region.
struct AtlasEntry {
    std::string name;
    SDL_Rect region{0, 0, 0, 0};
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

// The description of one atlas page in the Starling TextureAtlas format:
//   <TextureAtlas imagePath="NAME.png">
//     <SubTexture name="Pilka" x="0" y="0" width="21" height="21"
//                 frameX="-1" frameY="-1" frameWidth="23" frameHeight="23"/>
//   </TextureAtlas>
// Frame attributes are optional (the frame is then the region).
class TextureAtlas {
public:
    // The largest frame side and frame offset an entry may have.
    static constexpr int maxFrameSide = 16384;

    // Parses the description. On failure returns nullopt and sets `error`
    // to a one-line reason. `pageWidth`/`pageHeight` bound the regions.
    static std::optional<std::vector<AtlasEntry>> parse(const std::string& xmlText, int pageWidth,
                                                        int pageHeight, std::string& error);
    static std::optional<std::vector<AtlasEntry>> parseFile(const std::filesystem::path& file,
                                                            int pageWidth, int pageHeight,
                                                            std::string& error);
};

}  // namespace platform
