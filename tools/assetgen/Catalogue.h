#pragma once

#include <string>

namespace assetgen {

// The level catalogue: plain XML in content/, enciphered hex text in the assets.
class Catalogue {
public:
    // Checks that the text parses (AssetError with line and column if not)
    // and enciphers it with platform::TextCipher under the key text.
    static std::string encipher(const std::string& xml, const std::string& file, const std::string& keyText);
};

}  // namespace assetgen
