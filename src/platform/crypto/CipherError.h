#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Any failure to encipher or decipher: bad key, bad hex text, bad padding.
// The message says which, in words fit for standard error.
class CipherError : public std::runtime_error {
public:
    explicit CipherError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
