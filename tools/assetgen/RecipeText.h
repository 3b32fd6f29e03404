#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The line format shared by sound recipes: one setting a line as a key and
// its values separated by spaces, "[section args]" headers, '#' comments.
struct RecipeLine {
    int number = 0;                   // 1-based line number in the file
    std::string key;                  // for a header: the section name
    std::vector<std::string> values;  // for a header: its arguments
    bool header = false;
};

class RecipeText {
public:
    // Throws AssetError("file:line: ...") on an unclosed header.
    static std::vector<RecipeLine> parse(const std::string& text, const std::string& file);

    // Error helpers that name the file and line.
    [[noreturn]] static void fail(const std::string& file, const RecipeLine& line, const std::string& what);
    static double number(const std::string& file, const RecipeLine& line, std::size_t index, double low,
                         double high);
    static void expectCount(const std::string& file, const RecipeLine& line, std::size_t low, std::size_t high);
};

}  // namespace assetgen
