#pragma once

#include "assetgen/AtlasPacker.h"
#include "assetgen/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes packed pages as atlasN.png + atlasN.xml in Starling's TextureAtlas
// format: <SubTexture name x y width height frameX frameY frameWidth
// frameHeight/>, frameX/frameY being the trimmed box's offset (0 or less)
// from the untrimmed frame, sub-textures sorted by name.
class AtlasWriter {
public:
    static void write(const std::filesystem::path& folder, const std::vector<AtlasEntry>& entries,
                      const std::vector<AtlasPage>& pages);

    // The XML text of one page.
    static std::string pageXml(const std::string& imagePath, const std::vector<AtlasEntry>& entries,
                               const AtlasPage& page);

    // Writes straight RGBA as a PNG; throws AssetError on failure.
    static void writePng(const std::filesystem::path& file, const Picture& picture);
};

}  // namespace assetgen
