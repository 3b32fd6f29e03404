#pragma once

#include "assetgen/Voice.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// A short sound effect (ID.sfx): global settings, then one or more [layer]
// sections, each one voice started at its own delay. See README.md.
class SoundRecipe {
public:
    // Throws AssetError("file:line: ...") on any mistake.
    static SoundRecipe parse(const std::string& text, const std::string& file);

    // Mono samples at 44.1 kHz, scaled so the loudest is `peak`.
    std::vector<double> render() const;

    struct Layer {
        Voice voice;
        double delay = 0;
    };
    std::vector<Layer> layers;
    double peak = 0.9;

    // Reads a sound source (.sfx effect or .song music) and renders it.
    static std::vector<double> renderFile(const std::filesystem::path& file);

    // Scales samples so the loudest has magnitude `peak` (silence stays silent).
    static void normalise(std::vector<double>& samples, double peak);
};

}  // namespace assetgen
