/*
 * Reads and writes big-endian values at one shared position. All writes get their space from
 * reserveWrite and all reads go through takeRead, so growth and bounds checks sit in two places.
 * The position never passes length_, and length_ never passes the size of bytes_, which may hold
 * spare storage from earlier use. To read back what was just written, set the position to 0 first.
 */
#include "platform/worker/ByteBuffer.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace platform {

void ByteBuffer::setPosition(std::size_t position) {
    // A position equal to the length is allowed; writing there appends.
    if (position > length_) {
        throw std::out_of_range("ByteBuffer: position beyond the length");
    }
    position_ = position;
}

void ByteBuffer::clear() {
    position_ = 0;
    length_ = 0;
}

// Returns a pointer that is good only until the next growth. Writing 4 bytes at position 2 of a
// 10-byte record moves the position to 6 and leaves the length at 10.
std::uint8_t* ByteBuffer::reserveWrite(std::size_t count) {
    const std::size_t end = position_ + count;
    if (end > bytes_.size()) {
        bytes_.resize(end);
    }
    std::uint8_t* at = bytes_.data() + position_;
    position_ = end;
    if (end > length_) {
        length_ = end;
    }
    return at;
}

const std::uint8_t* ByteBuffer::takeRead(std::size_t count) {
    // Subtracting cannot wrap because position_ <= length_, whereas position_ + count could
    // overflow. A failed read leaves the position unchanged.
    if (count > length_ - position_) {
        throw std::out_of_range("ByteBuffer: read past the end of the record");
    }
    const std::uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
}

void ByteBuffer::writeShort(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::uint8_t* at = reserveWrite(2);
    // The high byte goes first: 0x1234 is stored as 12 34, and -2 as FF FE.
    at[0] = static_cast<std::uint8_t>(bits >> 8);
    at[1] = static_cast<std::uint8_t>(bits);
}

void ByteBuffer::writeInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::uint8_t* at = reserveWrite(4);
    at[0] = static_cast<std::uint8_t>(bits >> 24);
    at[1] = static_cast<std::uint8_t>(bits >> 16);
    at[2] = static_cast<std::uint8_t>(bits >> 8);
    at[3] = static_cast<std::uint8_t>(bits);
}

void ByteBuffer::writeFloat(float value) {
    writeInt(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void ByteBuffer::writeName(std::string_view text) {
    // The limit is 32767 bytes, not characters, because readName reads the length as signed.
    // Checking first means a failed call writes nothing.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw std::length_error("ByteBuffer: name too long for a 16-bit length");
    }
    writeShort(static_cast<std::int32_t>(text.size()));
    writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    // The source must not lie inside this buffer, as reserveWrite may move the storage.
    std::memcpy(reserveWrite(bytes.size()), bytes.data(), bytes.size());
}

std::uint16_t ByteBuffer::readUnsignedShort() {
    const std::uint8_t* at = takeRead(2);
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

std::int16_t ByteBuffer::readShort() {
    return static_cast<std::int16_t>(readUnsignedShort());
}

std::int32_t ByteBuffer::readInt() {
    const std::uint8_t* at = takeRead(4);
    // Each byte is widened to unsigned first; as an int, a top byte of 128 or more shifted by 24
    // would reach the sign bit.
    const std::uint32_t bits = (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
                               (std::uint32_t{at[2]} << 8) | std::uint32_t{at[3]};
    return static_cast<std::int32_t>(bits);
}

float ByteBuffer::readFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(readInt()));
}

void ByteBuffer::readName(std::string& out) {
    const std::int16_t length = readShort();
    if (length < 0) {
        throw std::out_of_range("ByteBuffer: negative name length");
    }
    // If the bytes run short, this throws with `out` untouched but the position already past the
    // length field.
    const std::uint8_t* at = takeRead(static_cast<std::size_t>(length));
    out.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
}

std::string ByteBuffer::readName() {
    std::string out;
    readName(out);
    return out;
}

void ByteBuffer::swapBytes(std::vector<std::uint8_t>& other) {
    bytes_.swap(other);
    // The whole vector counts as the record, so `other` must be sized exactly. It gets back the
    // full old storage, which may be longer than the old length.
    length_ = bytes_.size();
    position_ = 0;
}

}  // namespace platform
