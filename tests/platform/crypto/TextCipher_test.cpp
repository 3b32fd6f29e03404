/*
 * Checks text encryption from the bottom layer up: the Blowfish block cipher, the hex codec with
 * its reading of key texts, then the TextCipher that joins them. Enciphering pads the text to
 * 8-byte blocks, chains them and writes hex; deciphering undoes this and reports bad input as a
 * CipherError.
 */
#include "platform/crypto/Blowfish.h"
#include "platform/crypto/CipherError.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/TextCipher.h"

#include <gtest/gtest.h>

#include <string>

using platform::Blowfish;
using platform::Bytes;
using platform::CipherError;
using platform::Hex;
using platform::TextCipher;

TEST(Blowfish, KnownAnswerForZeroKeyAndBlock) {
    const Blowfish cipher(Bytes(8, 0));
    Bytes block(8, 0);
    // Source and destination are the same buffer, so both directions must work in place.
    cipher.encrypt(block.data(), block.data(), block.size());
    EXPECT_EQ(Hex::encode(block), "4ef997456198dd78");
    cipher.decrypt(block.data(), block.data(), block.size());
    EXPECT_EQ(block, Bytes(8, 0));
}

TEST(Blowfish, RejectsKeysOutsideItsRange) {
    EXPECT_THROW(Blowfish(Bytes{}), CipherError);
    // 56 bytes is the longest key accepted and 57 the first refused; the line above covers the
    // lower end.
    EXPECT_THROW(Blowfish(Bytes(57, 1)), CipherError);
    EXPECT_NO_THROW(Blowfish(Bytes(56, 1)));
}

TEST(Hex, DecodesEitherCaseAndRejectsBadText) {
    EXPECT_EQ(Hex::decode("00fFa5"), (Bytes{0x00, 0xff, 0xa5}));
    EXPECT_EQ(Hex::decode(""), Bytes{});
    EXPECT_THROW(Hex::decode("abc"), CipherError);
    EXPECT_THROW(Hex::decode("0g"), CipherError);
    // Four characters, an even count, so it is the space that is refused and not the length.
    EXPECT_THROW(Hex::decode("00 1"), CipherError);
}

TEST(Hex, KeyTextIsDecodedOnlyWhenItIsHex) {
    EXPECT_EQ(Hex::keyFromText("00ff"), (Bytes{0x00, 0xff}));
    // Odd length, or a letter beyond f: taken as the text's own bytes.
    EXPECT_EQ(Hex::keyFromText("abc"), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(Hex::keyFromText("DuvenPalk"), (Bytes{'D', 'u', 'v', 'e', 'n', 'P', 'a', 'l', 'k'}));
}

TEST(TextCipher, RoundTripsTextsOfEveryLengthAroundABlock) {
    const TextCipher cipher("DuvenPalk");
    // 0 to 17 takes in the empty text and the lengths just under, at and over one and two blocks.
    for (std::size_t length = 0; length <= 17; ++length) {
        std::string plain;
        for (std::size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>('a' + i));
        // A block is 16 hex digits: length 7 gives 16, length 8 gives 32, its second block being
        // all padding.
        const std::string hex = cipher.encipher(plain);
        // PKCS#7 always adds 1..8 bytes.
        EXPECT_EQ(hex.size(), (length / 8 + 1) * 16) << length;
        EXPECT_EQ(cipher.decipher(hex), plain) << length;
    }
    // The Polish letters are two bytes each in UTF-8, all above 0x7f, so bytes outside ASCII make
    // the trip too.
    const std::string utf8 = "<a nazwa=\"Żółw\"/>";
    EXPECT_EQ(cipher.decipher(cipher.encipher(utf8)), utf8);
}

TEST(TextCipher, ChainsBlocksSoRepeatedBlocksDiffer) {
    const std::string hex = TextCipher("DuvenPalk").encipher(std::string(16, 'x'));
    // Two equal plain blocks enciphered separately would give the same 16 digits twice.
    EXPECT_NE(hex.substr(0, 16), hex.substr(16, 16));
}

TEST(TextCipher, HexKeyTextIsTheSameKeyAsItsBytes) {
    // "4475" is hex for "Du": a hex key text names bytes, not letters.
    const std::string hex = TextCipher("44757665").encipher("plain");
    // 44 75 76 65 are the codes of D, u, v and e. "Duve" itself is not hex, so its letters are
    // taken as they are and both keys are the same four bytes.
    EXPECT_EQ(TextCipher("Duve").decipher(hex), "plain");
}

TEST(TextCipher, RejectsBadInputWithOneClearError) {
    const TextCipher cipher("DuvenPalk");
    const std::string good = cipher.encipher("<catalogue/>");
    struct Case {
        const char* what;
        std::string text;
        const char* messagePart;
    };
    // The 12-byte text pads to 16 bytes, 32 digits. Cutting one digit leaves 31, an odd length;
    // cutting two leaves 30, which is 15 bytes and no whole block.
    const Case cases[] = {
        {"odd length", good.substr(0, good.size() - 1), "odd length"},
        {"bad character", "z" + good.substr(1), "bad character"},
        {"empty", "", "empty"},
        {"partial block", good.substr(0, good.size() - 2), "whole number"},
        {"wrong key", TextCipher("KeyOther").encipher("<catalogue/>"), "wrong key"},
    };
    for (const Case& c : cases) {
        try {
            (void)cipher.decipher(c.text);
            // Without this a decipher that returned normally would pass unnoticed.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CipherError& e) {
            // Each case throws the same type, so only the message tells which check refused the
            // text.
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(TextCipher, EmptyKeyTextIsAnError) {
    EXPECT_THROW(TextCipher(""), CipherError);
}
