#include "assetgen/SoundRecipe.h"

#include "assetgen/AssetError.h"
#include "assetgen/RecipeText.h"
#include "assetgen/Song.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace assetgen {

void normalise(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    for (double& s : samples) s *= peak / loudest;
}

bool readVoiceSetting(Voice& v, const RecipeLine& line, const std::string& file) {
    const auto one = [&](double low, double high) {
        RecipeText::expectCount(file, line, 1, 1);
        return RecipeText::number(file, line, 0, low, high);
    };
    const std::string& k = line.key;
    if (k == "wave") {
        RecipeText::expectCount(file, line, 1, 1);
        if (!Voice::waveFromName(line.values[0], v.wave))
            RecipeText::fail(file, line, "unknown wave \"" + line.values[0] +
                                             "\" (sine, square, saw, triangle or noise)");
    } else if (k == "freq") {
        RecipeText::expectCount(file, line, 1, 2);
        v.startFrequency = RecipeText::number(file, line, 0, 1, 44100);
        v.endFrequency = line.values.size() > 1 ? RecipeText::number(file, line, 1, 1, 44100) : v.startFrequency;
    } else if (k == "glide") {
        v.glideSeconds = one(0, 60);
    } else if (k == "duty") {
        v.duty = one(0.01, 0.99);
    } else if (k == "attack") {
        v.attack = one(0, 60);
    } else if (k == "decay") {
        v.decay = one(0, 60);
    } else if (k == "sustain") {
        v.sustain = one(0, 1);
    } else if (k == "hold") {
        v.hold = one(0, 600);
    } else if (k == "release") {
        v.release = one(0, 60);
    } else if (k == "gain") {
        v.gain = one(0, 10);
    } else if (k == "vibrato") {
        RecipeText::expectCount(file, line, 2, 2);
        v.vibratoRate = RecipeText::number(file, line, 0, 0, 100);
        v.vibratoDepth = RecipeText::number(file, line, 1, 0, 1);
    } else if (k == "lowpass") {
        RecipeText::expectCount(file, line, 1, 2);
        v.lowpassStart = RecipeText::number(file, line, 0, 10, 22050);
        v.lowpassEnd = line.values.size() > 1 ? RecipeText::number(file, line, 1, 10, 22050) : v.lowpassStart;
    } else if (k == "highpass") {
        v.highpass = one(10, 22050);
    } else if (k == "seed") {
        v.seed = static_cast<std::uint32_t>(one(1, 4294967295.0));
    } else {
        return false;
    }
    return true;
}

void checkVoice(Voice& v) {
    if (v.length() <= 0) v.hold = 0.001;
}

SoundRecipe SoundRecipe::parse(const std::string& text, const std::string& file) {
    SoundRecipe recipe;
    Layer* layer = nullptr;
    for (const RecipeLine& line : RecipeText::parse(text, file)) {
        if (line.header) {
            if (line.key != "layer" || !line.values.empty())
                RecipeText::fail(file, line, "unknown section [" + line.key + "]; effects have [layer] sections");
            recipe.layers.emplace_back();
            layer = &recipe.layers.back();
            layer->voice.seed = static_cast<std::uint32_t>(recipe.layers.size());
            continue;
        }
        if (!layer) {
            if (line.key == "peak") {
                RecipeText::expectCount(file, line, 1, 1);
                recipe.peak = RecipeText::number(file, line, 0, 0.01, 1);
                continue;
            }
            RecipeText::fail(file, line, "'" + line.key + "' before the first [layer] (only 'peak' goes there)");
        }
        if (line.key == "delay") {
            RecipeText::expectCount(file, line, 1, 1);
            layer->delay = RecipeText::number(file, line, 0, 0, 60);
            continue;
        }
        if (!readVoiceSetting(layer->voice, line, file)) RecipeText::fail(file, line, "unknown setting '" + line.key + "'");
    }
    if (recipe.layers.empty()) throw AssetError(file + ": no [layer] section");
    for (Layer& l : recipe.layers) checkVoice(l.voice);
    return recipe;
}

std::vector<double> SoundRecipe::render() const {
    std::vector<double> mix;
    for (const Layer& l : layers)
        l.voice.renderInto(mix, static_cast<std::size_t>(std::lround(l.delay * Voice::sampleRate)), false);
    normalise(mix, peak);
    return mix;
}

std::vector<double> SoundRecipe::renderFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (file.extension() == ".song") return Song::parse(text.str(), file.string()).render();
    return parse(text.str(), file.string()).render();
}

}  // namespace assetgen
