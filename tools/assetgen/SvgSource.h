#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// One picture to render: its texture name and its SVG text.
struct SvgFrame {
    std::string name;
    std::string svg;
};

// Turns one SVG source into the pictures it stands for.
//
// A source whose root <svg> carries data-frames="N" gives N pictures named
// stem + a 4-digit index from 0000; every {{expr}} in its text is replaced by
// the expression's value with f = frame index, n = N, t = f / (N - 1) (0 when
// N is 1). Any other source gives one picture named by its stem, with its
// {{expr}} (if any) taken at f = 0, n = 1, t = 0.
class SvgSource {
public:
    static constexpr int maxFrames = 1000;

    // Throws AssetError naming `fileForErrors` on a bad data-frames value, an
    // unclosed {{ or a bad expression.
    static std::vector<SvgFrame> expand(const std::string& stem, const std::string& text,
                                        const std::string& fileForErrors);

    // Reads a file and expands it.
    static std::vector<SvgFrame> load(const std::filesystem::path& file);

    // The text with every {{expr}} replaced for one frame.
    static std::string substitute(const std::string& text, int frame, int frameCount,
                                  const std::string& fileForErrors);
};

}  // namespace assetgen
