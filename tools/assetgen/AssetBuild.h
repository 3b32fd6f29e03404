#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Builds the asset folders from a content folder:
//   art/**/*.svg         -> x1/, x1.2/, x1.6/  atlasN.png + atlasN.xml
//   sounds/*.sfx|*.song  -> sounds/ID.wav
//   fonts.txt            -> fonts/NAME.otf|ttf
//   particles/*.pex      -> particles/
//   catalogue.xml        -> xmls/appData.txt (enciphered)
//   planszeDodatki.xml   -> xmls/
// Everything is built into a fresh folder beside `out` and moved into place
// only when all of it succeeded, so a content error leaves the previous
// assets as they were.
class AssetBuild {
public:
    struct Options {
        std::filesystem::path content;
        std::filesystem::path out;
        std::string catalogueKey;
        unsigned jobs = 1;
    };
    struct Summary {
        std::size_t pictures = 0;  // textures (frames counted one by one)
        std::size_t sources = 0;   // SVG files
        std::size_t sounds = 0;
        std::size_t particles = 0;
        std::size_t fonts = 0;
        std::vector<std::size_t> pagesPerScale;
    };

    static constexpr double scales[] = {1.0, 1.2, 1.6};
    static const char* scaleFolder(double scale);  // "x1", "x1.2", "x1.6"

    // Throws AssetError naming the file at fault.
    static Summary run(const Options& options);

    // The art alone, into `folder`/x1 ... (used by run and by tests).
    static Summary buildArt(const std::filesystem::path& artFolder, const std::filesystem::path& folder,
                            unsigned jobs);
};

}  // namespace assetgen
