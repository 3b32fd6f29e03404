/*
 * Reads the font table through RecipeText, where a line's key is the font name and its single
 * value the path. load() checks each line fully before keeping it and stops at the first mistake,
 * so a returned list is never empty, has no repeated name and keeps the table's order.
 * isFontFile() judges a file by its first four bytes, not by its extension.
 */
#include "assetgen/FontTable.h"

#include "assetgen/AssetError.h"
#include "assetgen/RecipeText.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace assetgen {

bool FontTable::isFontFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file shorter than four bytes is no font either.
    if (!in.read(magic, 4)) return false;
    const std::string m(magic, 4);
    // The explicit length is needed because the first signature begins with a zero byte, which
    // would otherwise end the string at once.
    return m == std::string("\x00\x01\x00\x00", 4) || m == "OTTO" || m == "true" || m == "ttcf";
}

std::vector<FontTable::Entry> FontTable::load(const std::filesystem::path& table) {
    std::ifstream in(table, std::ios::binary);
    if (!in) throw AssetError(table.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string file = table.string();

    static const std::regex goodName("[A-Za-z0-9_-]+");
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (const RecipeLine& line : RecipeText::parse(text.str(), file)) {
        if (line.header) RecipeText::fail(file, line, "no sections here: write NAME PATH");
        // Values are split at spaces, so a path containing a space counts as two and is refused.
        RecipeText::expectCount(file, line, 1, 1);
        if (!std::regex_match(line.key, goodName))
            RecipeText::fail(file, line, "font name \"" + line.key + "\" may hold only letters, digits, '_' and '-'");
        if (!names.insert(line.key).second) RecipeText::fail(file, line, "font \"" + line.key + "\" named twice");
        std::filesystem::path path = line.values[0];
        if (path.is_relative()) path = table.parent_path() / path;
        // Tested before the signature so that a missing file gets its own message.
        if (!std::filesystem::is_regular_file(path))
            RecipeText::fail(file, line, "unknown font \"" + line.key + "\": no file " + path.string());
        if (!isFontFile(path))
            RecipeText::fail(file, line, "font \"" + line.key + "\": " + path.string() + " is not a TrueType or OpenType font");
        entries.push_back({line.key, path});
    }
    if (entries.empty()) throw AssetError(file + ": names no font");
    return entries;
}

}  // namespace assetgen
