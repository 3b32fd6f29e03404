/*
 * Wraps nettle's Blowfish: the constructor expands the key into context_, which encrypt() and
 * decrypt() then only read. Blocks are handled independently; chaining and padding are left to the
 * caller.
 */
#include "platform/crypto/Blowfish.h"

#include "platform/crypto/CipherError.h"

#include <string>

namespace platform {

Blowfish::Blowfish(const Bytes& key) {
    if (key.empty()) throw CipherError("the cipher key is empty");
    if (key.size() > maxKeySize)
        throw CipherError("the cipher key is " + std::to_string(key.size()) + " bytes long; at most " +
                          std::to_string(maxKeySize) + " are allowed");
    // The result only flags weak keys; the context is set up either way.
    (void)blowfish_set_key(&context_, key.size(), key.data());
}

void Blowfish::encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length) const {
    // A length of 0 passes; 12 throws, since 12 % 8 leaves 4.
    if (length % blockSize != 0) throw CipherError("Blowfish input is not a whole number of blocks");
    // nettle takes the destination before the source, the reverse of this method's order.
    blowfish_encrypt(&context_, length, out, in);
}

void Blowfish::decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length) const {
    if (length % blockSize != 0) throw CipherError("Blowfish input is not a whole number of blocks");
    blowfish_decrypt(&context_, length, out, in);
}

}  // namespace platform
