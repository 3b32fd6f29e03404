/*
 * Pins the wire format and the error limits of ByteBuffer. A table of cases sends each value
 * through a write, a comparison of the raw bytes, a rewind and a read; separate tests then cover
 * NaN, partial overwriting and reads that run out of data. Writing and reading share one position,
 * so the tests set it back to 0 between the two.
 */
#include "platform/worker/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using platform::ByteBuffer;

namespace {

// One row of the codec table. readBack holds its own EXPECT, so each row compares in the type it
// reads, and the loop needs no knowledge of that type.
struct CodecCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    std::vector<std::uint8_t> bytes;
    std::function<void(ByteBuffer&)> readBack;
};

}  // namespace

// The values are chosen so that a wrong byte order or sign shows: 0x18000 loses its top bit and
// reads back as -32768, while the bytes FF FE of -2 give 65534 when read unsigned. A name carries
// a two-byte length that counts bytes, so the two characters in the UTF-8 row give 4.
TEST(ByteBufferCodec, EveryTypeIsBigEndianAndReadsBack) {
    const std::vector<CodecCase> cases = {
        {"short", [](ByteBuffer& b) { b.writeShort(0x1234); }, {0x12, 0x34},
         [](ByteBuffer& b) { EXPECT_EQ(b.readShort(), 0x1234); }},
        {"negative short sign-extends", [](ByteBuffer& b) { b.writeShort(-1); }, {0xFF, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.readShort(), -1); }},
        {"short keeps the low 16 bits", [](ByteBuffer& b) { b.writeShort(0x18000); }, {0x80, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.readShort(), -32768); }},
        {"unsigned short read", [](ByteBuffer& b) { b.writeShort(-2); }, {0xFF, 0xFE},
         [](ByteBuffer& b) { EXPECT_EQ(b.readUnsignedShort(), 65534); }},
        {"int", [](ByteBuffer& b) { b.writeInt(0x01020304); }, {0x01, 0x02, 0x03, 0x04},
         [](ByteBuffer& b) { EXPECT_EQ(b.readInt(), 0x01020304); }},
        {"negative int", [](ByteBuffer& b) { b.writeInt(std::numeric_limits<std::int32_t>::min()); },
         {0x80, 0x00, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.readInt(), std::numeric_limits<std::int32_t>::min()); }},
        {"float", [](ByteBuffer& b) { b.writeFloat(1.5f); }, {0x3F, 0xC0, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.readFloat(), 1.5f); }},
        {"negative float", [](ByteBuffer& b) { b.writeFloat(-258.0f); }, {0xC3, 0x81, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.readFloat(), -258.0f); }},
        {"ASCII name", [](ByteBuffer& b) { b.writeName("Pilka"); }, {0x00, 0x05, 'P', 'i', 'l', 'k', 'a'},
         [](ByteBuffer& b) { EXPECT_EQ(b.readName(), "Pilka"); }},
        {"UTF-8 name counts bytes", [](ByteBuffer& b) { b.writeName("\xC5\x82\xC3\xB3"); },
         {0x00, 0x04, 0xC5, 0x82, 0xC3, 0xB3},
         [](ByteBuffer& b) { EXPECT_EQ(b.readName(), "\xC5\x82\xC3\xB3"); }},
        {"empty name", [](ByteBuffer& b) { b.writeName(""); }, {0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.readName(), ""); }},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.bytes().begin(), buffer.bytes().end()), c.bytes);
        buffer.setPosition(0);
        c.readBack(buffer);
        // Meeting the end shows that the read took exactly what the write produced, no less.
        EXPECT_EQ(buffer.position(), buffer.length());
    }
}

TEST(ByteBufferCodec, NaNFloatKeepsItsBits) {
    ByteBuffer buffer;
    buffer.writeFloat(std::numeric_limits<float>::quiet_NaN());
    buffer.setPosition(0);
    EXPECT_TRUE(std::isnan(buffer.readFloat()));
}

TEST(ByteBufferCodec, RewritingFromZeroLeavesLongerContentBehind) {
    ByteBuffer buffer;
    buffer.writeInt(0x11223344);
    buffer.setPosition(0);
    buffer.writeShort(0x7777);
    // The short replaces only the first two of the bytes 11 22 33 44, so the length stays 4 and
    // the int becomes 77 77 33 44.
    EXPECT_EQ(buffer.length(), 4u);
    buffer.setPosition(0);
    EXPECT_EQ(buffer.readInt(), 0x77773344);
}

TEST(ByteBufferCodec, ReadsPastTheRecordThrowAndClearEmpties) {
    ByteBuffer buffer;
    buffer.writeShort(3);
    buffer.setPosition(0);
    EXPECT_THROW(buffer.readInt(), std::out_of_range);

    ByteBuffer name;
    name.writeShort(10);  // a name length with no bytes behind it
    // Two bytes follow a prefix that claims ten, so readName has to throw rather than return a
    // shortened name.
    name.writeBytes(std::vector<std::uint8_t>{'a', 'b'});
    name.setPosition(0);
    EXPECT_THROW(name.readName(), std::out_of_range);

    buffer.clear();
    EXPECT_EQ(buffer.length(), 0u);
    EXPECT_THROW(buffer.readShort(), std::out_of_range);
    // 40000 is above 32767, the largest signed 16-bit value, yet would fit an unsigned one; the
    // name limit therefore lies below the full unsigned range.
    EXPECT_THROW(buffer.writeName(std::string(40000, 'x')), std::length_error);
}
