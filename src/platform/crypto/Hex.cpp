/*
 * Converts bytes to hex text and back, with digitValue() as the single test of what counts as a
 * digit for decode() and isHex(). keyFromText() uses isHex() to choose between decoding and taking
 * the text as it is.
 */
#include "platform/crypto/Hex.h"

#include "platform/crypto/CipherError.h"

namespace platform {

namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex::encode(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0f]);
    }
    return text;
}

Bytes Hex::decode(std::string_view text) {
    if (text.size() % 2 != 0)
        throw CipherError("hex text has an odd length (" + std::to_string(text.size()) + " characters)");
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digitValue(text[i]);
        const int lo = digitValue(text[i + 1]);
        if (hi < 0 || lo < 0) {
            // Positions count from 0, and the first bad digit of the pair is named: "0g" reports
            // position 1.
            const std::size_t at = hi < 0 ? i : i + 1;
            throw CipherError("hex text has a bad character at position " + std::to_string(at));
        }
        // "3f" gives 3 << 4 | 15, which is 63.
        bytes.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return bytes;
}

bool Hex::isHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return false;
    for (char c : text)
        if (digitValue(c) < 0) return false;
    return true;
}

Bytes Hex::keyFromText(std::string_view keyText) {
    // "cafe" becomes two bytes, while "caf" has an odd length and becomes its three letters'
    // bytes. Empty text gives no bytes.
    if (isHex(keyText)) return decode(keyText);
    return Bytes(keyText.begin(), keyText.end());
}

}  // namespace platform
