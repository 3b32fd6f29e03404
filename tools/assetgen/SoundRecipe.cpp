/*
 * Reads sound effects built from layers and mixes them into samples. parse() fills one voice per
 * [layer] section, and render() adds each voice to a common mix at its delay and then scales the
 * result to the recipe's peak. renderFile() is the entry for both kinds of recipe and passes songs
 * on to Song, which in turn uses normalise() from here.
 */
#include "assetgen/SoundRecipe.h"

#include "assetgen/AssetError.h"
#include "assetgen/RecipeText.h"
#include "assetgen/Song.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace assetgen {

void SoundRecipe::normalise(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence or an empty vector has nothing to scale, and dividing by 0 must be avoided.
    if (loudest <= 0) return;
    // One factor for all samples, which raises quiet sounds as well: a loudest value of 1.7 with
    // peak 0.85 halves everything.
    for (double& s : samples) s *= peak / loudest;
}

SoundRecipe SoundRecipe::parse(const std::string& text, const std::string& file) {
    SoundRecipe recipe;
    Layer* layer = nullptr;
    for (const RecipeLine& line : RecipeText::parse(text, file)) {
        if (line.header) {
            if (line.key != "layer" || !line.values.empty())
                RecipeText::fail(file, line, "unknown section [" + line.key + "]; effects have [layer] sections");
            recipe.layers.emplace_back();
            // Taken again after each addition, because a growing vector may move its layers.
            layer = &recipe.layers.back();
            // Layers count from 1 and so start with different seeds; set before the layer's own
            // lines are applied.
            layer->voice.seed = static_cast<std::uint32_t>(recipe.layers.size());
            continue;
        }
        // Until the first header there is no layer to receive a setting, so only the recipe's own
        // peak is accepted.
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
        if (!layer->voice.applySetting(line, file)) RecipeText::fail(file, line, "unknown setting '" + line.key + "'");
    }
    if (recipe.layers.empty()) throw AssetError(file + ": no [layer] section");
    // Finished only after the last line, when no setting can change a voice any more.
    for (Layer& l : recipe.layers) l.voice.finish();
    return recipe;
}

std::vector<double> SoundRecipe::render() const {
    // Starts empty, unlike a song's mix, because the length depends on the layers and their
    // delays.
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
    // Only the exact extension ".song" selects music; everything else is read as an effect.
    if (file.extension() == ".song") return Song::parse(text.str(), file.string()).render();
    return parse(text.str(), file.string()).render();
}

}  // namespace assetgen
