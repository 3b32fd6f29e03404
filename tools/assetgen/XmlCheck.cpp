/*
 * Loads XML text into the caller's pugixml document and turns failures into AssetErrors. parse
 * takes text already in memory, such as readFile returns, and uses lineAndColumn to turn pugixml's
 * byte offset into a position for the message.
 */
#include "assetgen/XmlCheck.h"

#include "assetgen/AssetError.h"

#include <fstream>
#include <sstream>

namespace assetgen {

std::pair<int, int> XmlCheck::lineAndColumn(const std::string& text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    // A negative offset is raised to 0 before the cast, which would otherwise make it huge; one
    // past the end stops at the end.
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset)));
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

void XmlCheck::parse(pugi::xml_document& doc, const std::string& text, const std::string& file, const char* root) {
    // load_buffer parses a private copy, so doc stays valid after text is gone.
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto [line, column] = lineAndColumn(text, result.offset);
        throw AssetError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         result.description());
    }
    if (!doc.document_element()) throw AssetError(file + ": no root element");
    // Compares contents, not pointers; a null root accepts any name.
    if (root && std::string(doc.document_element().name()) != root)
        throw AssetError(file + ": root element must be <" + root + ">, not <" + doc.document_element().name() + ">");
}

std::string XmlCheck::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace assetgen
