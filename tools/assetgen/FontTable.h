#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// The table that maps the game's font names to font files (fonts.txt):
//   NAME  PATH        # one a line; '#' starts a comment
// A relative PATH is taken from the content folder. Names are letters, digits,
// '_' and '-'. Each font is copied as fonts/NAME + the file's extension.
class FontTable {
public:
    struct Entry {
        std::string name;
        std::filesystem::path file;
    };

    // Throws AssetError("fonts.txt:line: ...") on a malformed line, a repeated
    // name, or a file that is missing or not a TrueType/OpenType font.
    static std::vector<Entry> load(const std::filesystem::path& table);

    static bool isFontFile(const std::filesystem::path& file);
};

}  // namespace assetgen
