#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// One channel entry: a message code with its payload values, an optional
// text, and the sender's own copy of a bulk record. Payload values travel in
// the same entry as their code, so a value can never be taken for a code.
struct Message {
    static constexpr std::size_t kMaxValues = 4;

    int code = 0;
    std::array<double, kMaxValues> values{};
    std::size_t valueCount = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;

    // Payload value i; throws std::out_of_range when the sender gave fewer.
    double value(std::size_t i) const {
        if (i >= valueCount) {
            throw std::out_of_range("Message: missing payload value");
        }
        return values[i];
    }
};

}  // namespace platform
