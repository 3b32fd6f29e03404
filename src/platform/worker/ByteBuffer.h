#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A growable byte buffer with one read/write position and a length, in the
// layout of network byte order: 16- and 32-bit integers and 32-bit floats are
// big-endian; a name is a 16-bit length followed by that many UTF-8 bytes.
// Writes past the length extend it; reads past the length throw
// std::out_of_range, so a short record can never be read as a longer one.
class ByteBuffer {
public:
    explicit ByteBuffer(std::size_t reserve = 0) { bytes_.reserve(reserve); }

    std::size_t position() const { return position_; }
    void setPosition(std::size_t position);
    std::size_t length() const { return length_; }
    // Empties the buffer (length 0, position 0); keeps its storage.
    void clear();

    void writeShort(std::int32_t value);   // keeps the low 16 bits
    void writeInt(std::int32_t value);
    void writeFloat(float value);
    // Writes the byte length as a short, then the bytes. Throws
    // std::length_error for a text longer than a short can count.
    void writeName(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);

    std::int16_t readShort();              // sign-extends
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    float readFloat();
    std::string readName();
    // Reads a name into `out`, reusing its storage.
    void readName(std::string& out);

    // The bytes [0, length).
    std::span<const std::uint8_t> bytes() const { return {bytes_.data(), length_}; }
    // Swaps the contents with `other` and sets position 0: a received record
    // becomes this buffer's bytes without a copy, and this buffer's old
    // storage goes back to the sender for reuse.
    void swapBytes(std::vector<std::uint8_t>& other);

private:
    std::uint8_t* reserveWrite(std::size_t count);
    const std::uint8_t* takeRead(std::size_t count);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

}  // namespace platform
