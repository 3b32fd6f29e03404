#pragma once

#include "platform/crypto/Hex.h"

#include <nettle/blowfish.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// The Blowfish block cipher (nettle), one 8-byte block at a time.
class Blowfish {
public:
    static constexpr std::size_t blockSize = BLOWFISH_BLOCK_SIZE;
    static constexpr std::size_t maxKeySize = BLOWFISH_MAX_KEY_SIZE;

    // Keys of 1 to 56 bytes; throws CipherError otherwise. Weak keys are
    // accepted (they are rare and harmless for this use).
    explicit Blowfish(const Bytes& key);

    // `length` must be a multiple of blockSize; `in` and `out` may be the same.
    void encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length) const;
    void decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length) const;

private:
    blowfish_ctx context_{};
};

}  // namespace platform
