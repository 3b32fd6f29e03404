/*
 * Turns text into chained cipher blocks written as hex, and back. Both directions rebuild the
 * cipher from the stored key text on each call, so an object holds no cipher state between calls.
 * The constructor has already tried that key, so one the cipher rejects shows up there.
 */
#include "platform/crypto/TextCipher.h"

#include "platform/crypto/Blowfish.h"
#include "platform/crypto/CipherError.h"
#include "platform/crypto/Hex.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

using Block = std::array<std::uint8_t, Blowfish::blockSize>;

}  // namespace

TextCipher::TextCipher(std::string_view keyText) : keyText_(keyText) {
    if (keyText_.empty()) throw CipherError("the cipher key text is empty");
    Blowfish check(Hex::keyFromText(keyText_));  // reject a bad key now, not at first use
    (void)check;
}

std::string TextCipher::encipher(std::string_view plain) const {
    const Blowfish cipher(Hex::keyFromText(keyText_));
    // Never 0: 5 bytes give 3 and 16 bytes give 8, so the last byte can always be read back as the
    // pad length.
    const std::size_t pad = Blowfish::blockSize - plain.size() % Blowfish::blockSize;
    Bytes data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));

    Block chain{};
    for (std::size_t at = 0; at < data.size(); at += Blowfish::blockSize) {
        // Mix in the previous enciphered block before encrypting; chain then takes this block's
        // output for the next round.
        for (std::size_t i = 0; i < Blowfish::blockSize; ++i) data[at + i] ^= chain[i];
        cipher.encrypt(&data[at], &data[at], Blowfish::blockSize);
        std::copy_n(&data[at], Blowfish::blockSize, chain.begin());
    }
    return Hex::encode(data);
}

std::string TextCipher::decipher(std::string_view hexText) const {
    const Blowfish cipher(Hex::keyFromText(keyText_));
    Bytes data = Hex::decode(hexText);
    if (data.empty()) throw CipherError("the enciphered text is empty");
    if (data.size() % Blowfish::blockSize != 0)
        throw CipherError("the enciphered text is not a whole number of " +
                          std::to_string(Blowfish::blockSize) + "-byte blocks");

    Block chain{};
    Block next{};
    for (std::size_t at = 0; at < data.size(); at += Blowfish::blockSize) {
        // Keep the enciphered block, since decrypting in place overwrites it and the next block
        // needs it.
        std::copy_n(&data[at], Blowfish::blockSize, next.begin());
        cipher.decrypt(&data[at], &data[at], Blowfish::blockSize);
        for (std::size_t i = 0; i < Blowfish::blockSize; ++i) data[at + i] ^= chain[i];
        chain = next;
    }

    const std::size_t pad = data.back();
    bool padOk = pad >= 1 && pad <= Blowfish::blockSize;
    // A pad out of range skips the loop, and one in range cannot run past the start because data
    // holds at least one block.
    for (std::size_t i = 0; padOk && i < pad; ++i) padOk = data[data.size() - 1 - i] == pad;
    if (!padOk) throw CipherError("the enciphered text does not decipher: wrong key or damaged text (bad padding)");
    return std::string(data.begin(), data.end() - static_cast<std::ptrdiff_t>(pad));
}

}  // namespace platform
