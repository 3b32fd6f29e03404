/*
 * Feeds PNG files built in memory to the decoder and compares pixels, sizes and refusal messages
 * with known answers. The first test takes one good 40 x 30 file and makes broken variants of it
 * by changing or cutting its bytes. The second decodes many kinds of file whole and in columns,
 * with columnsOf cutting the same columns out of the reference RGBA. The last needs no picture and
 * checks only how middleColumns chooses its range.
 */
#include "platform/display/PngDecoder.h"
#include "support/PngBytes.h"
#include "support/PngKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The columns [left, left + width) of an RGBA picture `w` across.
std::vector<std::uint8_t> columnsOf(const std::vector<std::uint8_t>& rgba, int w, int left, int width) {
    std::vector<std::uint8_t> out;
    // The height is not passed in but follows from the buffer: 13 across and 572 bytes give 572 /
    // 52 = 11 rows. The buffer must hold whole rows and w must not be 0.
    for (std::size_t row = 0; row < rgba.size() / (static_cast<std::size_t>(w) * 4); ++row) {
        // With w 13 and left 3, row 1 starts at byte (13 + 3) * 4 = 64, and a width of 5 copies 20
        // bytes from there.
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>((row * w + left) * 4);
        out.insert(out.end(), from, from + width * 4);
    }
    return out;
}

}  // namespace

// Downloaded pictures: the size is read from the header before anything is
// decoded; what is not a whole PNG file within the limit gives no pixels.
TEST(PngDecoder, OnlyWholePngFilesWithinTheSizeLimit) {
    const std::string dobry = testsupport::pngBytes(40, 30, {0x2B84B8});
    ASSERT_FALSE(dobry.empty());
    std::string blad;
    const std::optional<Pixels> p = decodePng(dobry, 64, {}, blad);
    ASSERT_TRUE(p) << blad;
    EXPECT_EQ(p->width, 40);
    EXPECT_EQ(p->height, 30);
    EXPECT_EQ(p->bytes(), 40u * 30 * 4);
    EXPECT_EQ(std::vector<int>(p->rgba.begin(), p->rgba.begin() + 4), (std::vector<int>{255, 255, 255, 255}))
        << "the white frame";
    // Row 15, column 20 is the middle of the picture, at byte 620 * 4 = 2480. It lies well inside
    // the white frame, so it shows the requested colour, with red first and alpha last.
    const std::size_t srodek = (15 * 40 + 20) * 4;
    EXPECT_EQ(std::vector<int>(p->rgba.begin() + srodek, p->rgba.begin() + srodek + 4),
              (std::vector<int>{0x2B, 0x84, 0xB8, 255}));

    std::string klamliwy = dobry;  // claims 100000 pixels across
    // Bytes 16 to 19 of a PNG hold the width, high byte first: 00 01 86 A0 is 100000. The header's
    // checksum is left stale, and the size message is still expected, so the size has to be judged
    // before that checksum matters.
    klamliwy[16] = 0, klamliwy[17] = 1, klamliwy[18] = char(0x86), klamliwy[19] = char(0xA0);
    std::string zepsuty = dobry;  // damaged image data: its checksum no longer holds
    // The XOR with a non-zero value is certain to change the byte, while the file keeps its
    // length.
    zepsuty[dobry.size() / 2] = static_cast<char>(zepsuty[dobry.size() / 2] ^ 0x5A);
    // Each row is one input to refuse. Empty column braces ask for the whole picture, and an empty
    // powod leaves the wording of the message open.
    const struct {
        const char* nazwa;
        std::string bajty;
        ColumnRange kolumny;
        const char* powod;
    } zle[] = {
        {"wider than the limit", testsupport::pngBytes(65, 10), {}, "65 x 10 pixels is outside 1..64 a side"},
        {"taller than the limit", testsupport::pngBytes(10, 65), {}, "10 x 65 pixels is outside 1..64 a side"},
        {"a lying header", klamliwy, {}, "100000 x 30 pixels is outside 1..64 a side"},
        {"cut short", dobry.substr(0, 40), {}, ""},
        {"cut in its data", dobry.substr(0, dobry.size() - 20), {}, ""},
        {"damaged", zepsuty, {}, ""},
        {"a web page", "<html>not found</html>", {}, "not a PNG file"},
        {"empty", "", {}, "not a PNG file"},
        {"columns past the right edge", dobry, {30, 11}, "columns 30 + 11 are outside a picture 40 across"},
        {"columns before the left edge", dobry, {-1, 5}, "columns -1 + 5 are outside a picture 40 across"},
    };
    for (const auto& z : zle) {
        SCOPED_TRACE(z.nazwa);
        std::string powod;
        EXPECT_FALSE(decodePng(z.bajty, 64, z.kolumny, powod));
        // Even where the wording is open, a refusal must say something.
        EXPECT_FALSE(powod.empty());
        if (*z.powod) {
            EXPECT_EQ(powod, z.powod);
        }
    }
    std::string powod;
    // This limit is far above the 64 used before, yet still below the claimed 100000, so the false
    // width is refused here too.
    EXPECT_FALSE(readPngHeader(klamliwy, 2048, powod)) << "the header alone refuses it";
    const std::optional<PngHeader> naglowek = readPngHeader(dobry, 64, powod);
    ASSERT_TRUE(naglowek);
    EXPECT_EQ(naglowek->width, 40);
    EXPECT_EQ(naglowek->height, 30);
}

// Every colour type, bit depth and interlacing gives the same RGBA, whole or
// in columns; odd sizes leave some interlace passes empty.
TEST(PngDecoder, EveryKindOfFileDecodesToTheSameRgbaWholeOrInColumns) {
    const testsupport::PngKind rodzaje[] = {
        {"rgba 8", PNG_COLOR_TYPE_RGBA, 8, false, false},
        {"rgba 8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false},
        {"rgba 16 interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false},
        {"rgb 8 interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"rgb 16 with tRNS", PNG_COLOR_TYPE_RGB, 16, false, true},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey 2 interlaced", PNG_COLOR_TYPE_GRAY, 2, true, false},
        {"grey 4 with tRNS", PNG_COLOR_TYPE_GRAY, 4, false, true},
        {"grey 8 interlaced", PNG_COLOR_TYPE_GRAY, 8, true, false},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey and alpha 8 interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, false},
        {"palette 8 with tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"palette 2 interlaced with tRNS", PNG_COLOR_TYPE_PALETTE, 2, true, true},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false, false},
    };
    // A column width of 0 means the whole picture. {12, 1} is the last column of 13, {0, 9} names
    // the full width outright, and a 1 x 1 picture has pixels in the first interlace pass only.
    const struct {
        int w, h;
        ColumnRange kolumny;
    } rozmiary[] = {{13, 11, {0, 0}}, {13, 11, {3, 5}}, {13, 11, {12, 1}}, {1, 1, {0, 0}}, {3, 2, {1, 1}}, {9, 1, {0, 9}}};
    for (const auto& rodzaj : rodzaje) {
        for (const auto& r : rozmiary) {
            SCOPED_TRACE(std::string(rodzaj.name) + " " + std::to_string(r.w) + " x " + std::to_string(r.h) +
                         " from " + std::to_string(r.kolumny.left) + " " + std::to_string(r.kolumny.width));
            // The sample carries both the file and the RGBA it should decode to, so one comparison
            // serves every kind.
            const testsupport::PngSample probka = testsupport::pngSample(rodzaj, r.w, r.h);
            ASSERT_FALSE(probka.file.empty());
            std::string blad;
            const std::optional<Pixels> p = decodePng(probka.file, 2048, r.kolumny, blad);
            ASSERT_TRUE(p) << blad;
            // For a picture 13 across, {0, 0} expects 13 columns back and {3, 5} expects 5.
            const int szer = r.kolumny.width ? r.kolumny.width : r.w;
            EXPECT_EQ(p->width, szer);
            EXPECT_EQ(p->height, r.h);
            EXPECT_EQ(p->rgba, columnsOf(probka.rgba, r.w, r.kolumny.left, szer));
        }
    }
}

// The middle columns: as many cut on the left as on the right.
TEST(PngDecoder, MiddleColumnsCutEvenlyOnBothSides) {
    // A row gives the picture's width, the columns to keep, and the left edge and width expected
    // in return.
    const struct {
        int szer, zostaw, lewa, ile;
    } wiersze[] = {
        {325, 323, 1, 323},  {324, 323, 0, 324},   {323, 323, 0, 323},     {100, 323, 0, 100},
        {2048, 323, 862, 324}, {2048, 517, 765, 518}, {2048, 388, 830, 388}, {1, 1, 0, 1},
    };
    for (const auto& w : wiersze) {
        // Equal cuts leave one column too many when the surplus is odd: 2048 - 323 = 1725 cuts 862
        // a side and keeps 324. A surplus of 1, as in 324 keeping 323, cuts nothing, and a picture
        // narrower than asked stays whole.
        const ColumnRange k = middleColumns(w.szer, w.zostaw);
        EXPECT_EQ(k.left, w.lewa) << w.szer << " keeping " << w.zostaw;
        EXPECT_EQ(k.width, w.ile) << w.szer << " keeping " << w.zostaw;
    }
}
