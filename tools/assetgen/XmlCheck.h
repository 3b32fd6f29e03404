#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace assetgen {

// Reads and parses an XML file, reporting a parse error by line and column.
class XmlCheck {
public:
    // Throws AssetError("file:LINE:COLUMN: description") when the text does
    // not parse, and "file: root element must be <root>" when `root` is given
    // and the document's root element has another name.
    static void parse(pugi::xml_document& doc, const std::string& text, const std::string& file,
                      const char* root = nullptr);

    // 1-based line and column of a byte offset (columns count bytes).
    static std::pair<int, int> lineAndColumn(const std::string& text, std::ptrdiff_t offset);

    static std::string readFile(const std::filesystem::path& file);
};

}  // namespace assetgen
