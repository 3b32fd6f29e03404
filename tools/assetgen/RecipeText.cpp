/*
 * Splits recipe text into numbered lines of words and offers the checks that the recipe readers
 * share. parse() knows nothing about which keys exist; readers interpret the lines and call
 * expectCount() before number(), since both work on the values of a line. Errors all go through
 * fail(), which puts file and line in front of the message.
 */
#include "assetgen/RecipeText.h"

#include "assetgen/AssetError.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace assetgen {

std::vector<RecipeLine> RecipeText::parse(const std::string& text, const std::string& file) {
    std::vector<RecipeLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in step
        // with the file.
        ++number;
        // Comments go first, so one may follow a header's closing bracket.
        if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        RecipeLine line;
        line.number = number;
        std::string body = raw;
        const std::size_t first = body.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        if (body[first] == '[') {
            const std::size_t close = body.find(']', first);
            if (close == std::string::npos || body.find_first_not_of(" \t\r", close + 1) != std::string::npos)
                fail(file, line, "a section header must be written as [name] alone on its line");
            // Only the text between the brackets is kept: "[track lead]" becomes the key "track"
            // with the value "lead", marked as a header.
            body = body.substr(first + 1, close - first - 1);
            line.header = true;
        }
        std::istringstream words(body);
        std::string word;
        while (words >> word) {
            if (line.key.empty()) line.key = word;
            else line.values.push_back(word);
        }
        // Reached by a header with nothing inside, such as "[]".
        if (line.key.empty()) fail(file, line, "empty section header");
        lines.push_back(std::move(line));
    }
    return lines;
}

void RecipeText::fail(const std::string& file, const RecipeLine& line, const std::string& what) {
    throw AssetError(file + ":" + std::to_string(line.number) + ": " + what);
}

void RecipeText::expectCount(const std::string& file, const RecipeLine& line, std::size_t low, std::size_t high) {
    if (line.values.size() < low || line.values.size() > high)
        fail(file, line, "'" + line.key + "' takes " +
                             (low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high)) +
                             " value(s), not " + std::to_string(line.values.size()));
}

double RecipeText::number(const std::string& file, const RecipeLine& line, std::size_t index, double low,
                          double high) {
    // at() throws std::out_of_range for a missing value, not an AssetError, which is why the count
    // has to be checked beforehand.
    const std::string& text = line.values.at(index);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole word must be a number, so "12ms" is refused. Infinity and NaN are refused too; NaN
    // would slip through the range test below, as its comparisons are all false.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
        fail(file, line, "'" + line.key + "': \"" + text + "\" is not a number");
    if (value < low || value > high) {
        std::ostringstream range;
        range << "'" << line.key << "': " << text << " is outside " << low << " to " << high;
        fail(file, line, range.str());
    }
    return value;
}

}  // namespace assetgen
