/*
 * Builds small PNG files in memory through libpng, together with the RGBA bytes expected from
 * decoding them. One pass over the pixels makes each sample from a formula, writes its expected
 * 8-bit colour at once and packs the raw samples into file rows. The rows then go through libpng,
 * whose write callback collects the encoded bytes in a string. The expected bytes thus come from
 * the samples themselves and never from a decoder.
 */
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// One way a PNG file can hold its pixels.
struct PngKind {
    const char* name;
    int colourType;  // PNG_COLOR_TYPE_*
    int bitDepth;
    bool interlaced;
    bool transparency;  // a tRNS chunk (palette: entry 1 is half transparent)
};

// A picture of that kind, w x h, whose every pixel differs from its
// neighbours, with the RGBA bytes a decoder must give for it.
struct PngSample {
    std::string file;
    std::vector<std::uint8_t> rgba;
};

namespace detail {

// The io pointer is the string handed to png_set_write_fn; libpng calls this many times per file,
// so it has to append.
inline void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
inline void flushNothing(png_structp) {}

}  // namespace detail

// Returns an empty sample when libpng reports an error while writing.
inline PngSample pngSample(const PngKind& kind, int w, int h) {
    PngSample out;
    const bool palette = kind.colourType == PNG_COLOR_TYPE_PALETTE;
    const bool grey = (kind.colourType & PNG_COLOR_MASK_COLOR) == 0;
    const bool alpha = (kind.colourType & PNG_COLOR_MASK_ALPHA) != 0;
    // Palette is tested first because its colour type also carries the colour bit, yet a pixel is
    // one index. Otherwise grey with alpha gives 1 + 1 = 2 and RGB with alpha 3 + 1 = 4.
    const int channels = palette ? 1 : (grey ? 1 : 3) + (alpha ? 1 : 0);
    const int levels = 1 << kind.bitDepth;
    // Palette entries: a colour each, entry 1 half transparent with tRNS.
    std::vector<png_color> colours;
    // The casts wrap modulo 256: entry 9 has red 9 * 29 + 7 = 268, stored as 12.
    for (int i = 0; i < std::min(levels, 256); ++i)
        colours.push_back({static_cast<png_byte>(i * 29 + 7), static_cast<png_byte>(255 - i * 13),
                           static_cast<png_byte>(i * 71)});
    const png_byte paletteAlpha[2] = {255, 128};

    // All rows are kept until writing, since an interlaced file needs them once per pass.
    std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(h));
    out.rgba.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        std::vector<int> samples;
        for (int x = 0; x < w; ++x) {
            std::uint8_t px[4] = {0, 0, 0, 255};
            for (int c = 0; c < channels; ++c) {
                // The modulo keeps the sample within the bit depth, and for a palette within its
                // entries. At x = 1, y = 0, c = 0 a depth of 4 gives 37 % 16 = 5, expected as 5 *
                // 255 / 15 = 85; a depth of 16 gives 37 * 613 = 22681, expected as 88.
                const int v = (x * 37 + y * 91 + c * 53 + x * y) * (kind.bitDepth == 16 ? 613 : 1) % levels;
                samples.push_back(v);
                // As 8 bits: low depths stretched to 0..255, 16 bits cut to their high byte.
                const int v8 = kind.bitDepth == 16 ? v >> 8 : kind.bitDepth < 8 ? v * 255 / (levels - 1) : v;
                if (palette) {
                    px[0] = colours[static_cast<std::size_t>(v)].red;
                    px[1] = colours[static_cast<std::size_t>(v)].green;
                    px[2] = colours[static_cast<std::size_t>(v)].blue;
                    // Entries from 2 on have no alpha in the table and stay opaque.
                    if (kind.transparency && v < 2) px[3] = paletteAlpha[v];
                } else if (grey && c == 0) {
                    px[0] = px[1] = px[2] = static_cast<std::uint8_t>(v8);
                } else {
                    // The second channel of a grey pixel is its alpha, so it goes to px[3]; colour
                    // channels are already in RGBA order.
                    px[grey ? 3 : c] = static_cast<std::uint8_t>(v8);
                }
            }
            // tRNS on grey or RGB: the colour of sample value 0 is transparent.
            if (kind.transparency && !palette && !alpha) {
                // Compares the raw samples, not the 8-bit values: a 16-bit sample of 200 also
                // shrinks to 0 but is not the transparent colour.
                bool zero = true;
                for (int c = 0; c < channels; ++c) zero = zero && samples[samples.size() - 1 - c] == 0;
                if (zero) px[3] = 0;
            }
            out.rgba.insert(out.rgba.end(), px, px + 4);
        }
        // Packed rows: several samples a byte below 8 bits, big-endian at 16.
        std::vector<std::uint8_t>& row = rows[static_cast<std::size_t>(y)];
        if (kind.bitDepth < 8) {
            // Rounds up to whole bytes, as every PNG row starts on a new byte: 5 samples of 2 bits
            // take (10 + 7) / 8 = 2.
            row.assign((samples.size() * kind.bitDepth + 7) / 8, 0);
            // The leftmost sample takes the highest bits: at depth 2, sample 1 is shifted by 8 - 2
            // - 2 = 4.
            for (std::size_t i = 0; i < samples.size(); ++i)
                row[i * kind.bitDepth / 8] |= static_cast<std::uint8_t>(
                    samples[i] << (8 - kind.bitDepth - static_cast<int>(i * kind.bitDepth % 8)));
        } else {
            for (int v : samples) {
                if (kind.bitDepth == 16) row.push_back(static_cast<std::uint8_t>(v >> 8));
                row.push_back(static_cast<std::uint8_t>(v & 0xFF));
            }
        }
    }

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error in any call below jumps back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out.file, &detail::appendBytes, &detail::flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (palette) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    // All zero, matching the zero test made on the samples above.
    png_color_16 transparentColour{};
    if (kind.transparency && palette) png_set_tRNS(png, info, paletteAlpha, 2, nullptr);
    else if (kind.transparency) png_set_tRNS(png, info, nullptr, 0, &transparentColour);
    png_write_info(png, info);
    // Seven passes for Adam7, one otherwise; libpng picks each pass's pixels out of the full rows,
    // so every pass is given all of them.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (auto& row : rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace testsupport
