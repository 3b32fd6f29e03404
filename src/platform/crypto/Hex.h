#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Hexadecimal text <-> bytes. Encoding writes lower-case digits; decoding
// accepts either case and nothing else (no spaces, no "0x").
class Hex {
public:
    static std::string encode(const Bytes& bytes);

    // Throws CipherError on an odd length or a character that is not a hex digit.
    static Bytes decode(std::string_view text);

    // True when the text is non-empty, of even length and made only of hex digits.
    static bool isHex(std::string_view text);

    // The key bytes a key text stands for: a text that isHex() is decoded
    // ("00ff" -> {0x00, 0xff}); any other text gives its own UTF-8 bytes
    // ("DuvenPalk" -> the nine bytes of those letters).
    static Bytes keyFromText(std::string_view keyText);
};

}  // namespace platform
