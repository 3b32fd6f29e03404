#include "platform/display/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// Ancillary chunks (text, colour profiles) are read into memory by libpng;
// none of them is used, so each is held to a size no picture's needs.
constexpr png_alloc_size_t kChunkMaxBytes = 1u << 20;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// What libpng's callbacks share with the decoding call. Plain data only: a
// libpng error jumps out of those callbacks, past no destructor.
struct Job {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
    char error[160];
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* job = static_cast<Job*>(png_get_io_ptr(png));
    if (count > job->size - job->at) png_error(png, "the file ends too soon");
    std::memcpy(out, job->data + job->at, count);
    job->at += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* job = static_cast<Job*>(png_get_error_ptr(png));
    std::snprintf(job->error, sizeof job->error, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Fills `out` (columns.width x height, RGBA, zeroed) from a file of the
// given size, through `row`, one full row of it (width x 4 bytes). All libpng work
// happens here, in a frame holding no C++ object, where a failure lands.
bool decodeRows(Job& job, PngHeader size, ColumnRange columns, std::uint8_t* out, std::uint8_t* row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, &onError, &onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &job, &readBytes);
    const auto expectedWidth = static_cast<png_uint_32>(size.width), expectedHeight = static_cast<png_uint_32>(size.height);
    png_set_user_limits(png, expectedWidth, expectedHeight);
    png_set_chunk_malloc_max(png, kChunkMaxBytes);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width != expectedWidth || height != expectedHeight) png_error(png, "the header changed its size");
    const int colourType = png_get_color_type(png, info);
    // To 8-bit RGBA, whatever the file holds.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4 || png_get_channels(png, info) != 4 ||
        png_get_bit_depth(png, info) != 8)
        png_error(png, "unexpected row layout");

    // Interlaced files come as seven passes of sub-images, each row placed
    // where it belongs; passes without pixels are not in the file.
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    const int right = columns.left + columns.width;
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const png_uint_32 cols = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (cols == 0 || rows == 0) continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, row, nullptr);
            const png_uint_32 y = interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
            std::uint8_t* target = out + static_cast<std::size_t>(y) * columns.width * 4;
            if (!interlaced) {
                std::memcpy(target, row + static_cast<std::size_t>(columns.left) * 4,
                            static_cast<std::size_t>(columns.width) * 4);
                continue;
            }
            for (png_uint_32 c = 0; c < cols; ++c) {
                const int x = static_cast<int>(PNG_COL_FROM_PASS_COL(c, pass));
                if (x < columns.left || x >= right) continue;
                std::memcpy(target + static_cast<std::size_t>(x - columns.left) * 4, row + static_cast<std::size_t>(c) * 4, 4);
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::optional<PngHeader> readPngHeader(std::string_view bytes, int maxSidePx, std::string& error) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        error = "not a PNG file";
        return std::nullopt;
    }
    const std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    const std::uint32_t limit = maxSidePx > 0 ? static_cast<std::uint32_t>(maxSidePx) : 0;
    if (w == 0 || h == 0 || w > limit || h > limit) {
        error = std::to_string(w) + " x " + std::to_string(h) + " pixels is outside 1.." + std::to_string(maxSidePx) +
                " a side";
        return std::nullopt;
    }
    return PngHeader{static_cast<int>(w), static_cast<int>(h)};
}

ColumnRange middleColumns(int width, int keep) {
    if (width <= keep) return {0, width};
    const int kept = keep + ((width - keep) & 1);
    return {(width - kept) / 2, kept};
}

std::optional<Pixels> decodePng(std::string_view bytes, int maxSidePx, ColumnRange columns, std::string& error) {
    const std::optional<PngHeader> header = readPngHeader(bytes, maxSidePx, error);
    if (!header) return std::nullopt;
    const int width = header->width, height = header->height;
    if (columns.width == 0) columns = {0, width};
    if (columns.left < 0 || columns.width < 1 || columns.left > width - columns.width) {
        error = "columns " + std::to_string(columns.left) + " + " + std::to_string(columns.width) +
                " are outside a picture " + std::to_string(width) + " across";
        return std::nullopt;
    }
    Pixels pixels;
    pixels.width = columns.width;
    pixels.height = height;
    pixels.rgba.assign(pixels.pitch() * static_cast<std::size_t>(height), 0);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    Job job{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, {}};
    if (!decodeRows(job, *header, columns, pixels.rgba.data(), row.data())) {
        error = job.error[0] ? job.error : "cannot be decoded";
        return std::nullopt;
    }
    return pixels;
}

}  // namespace platform
