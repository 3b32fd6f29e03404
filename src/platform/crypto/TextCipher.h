#pragma once

#include <string>
#include <string_view>

namespace platform {

// Enciphers a text into hex text and back, under a key text. The asset tool
// enciphers the level catalogue with it and the game deciphers it, so both
// sides agree by construction.
//
// Key: Hex::keyFromText(keyText): a key text of even length made only of hex
// digits is hex-decoded, any other text gives its UTF-8 bytes. The key must
// come to 1..56 bytes; an empty key text is an error.
//
// Framing: Blowfish in CBC mode with an all-zero initial vector. The plain
// bytes get PKCS#7 padding: 1 to 8 bytes, each holding the pad length, so
// a whole extra block is added when the text fills its last block. The
// result is the lower-case hex of the enciphered bytes (decoding takes
// either case).
//
// Deciphering checks everything before it returns: the hex (odd length, a bad
// character), the length (a non-empty whole number of blocks) and the padding,
// which is what a wrong key nearly always breaks. Any failure throws one
// CipherError with a clear message; no partial text is ever returned.
class TextCipher {
public:
    explicit TextCipher(std::string_view keyText);

    std::string encipher(std::string_view plain) const;
    std::string decipher(std::string_view hexText) const;

private:
    std::string keyText_;
};

}  // namespace platform
