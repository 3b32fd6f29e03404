#pragma once

#include "platform/display/Pixels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The size a PNG file gives in its header (signature and IHDR chunk).
struct PngHeader {
    int width = 0;
    int height = 0;
};
// Reads the header before anything is decoded: none, with the reason in
// `error`, for bytes that do not start as a PNG file and for a picture wider
// or taller than `maxSidePx` (or of no pixels).
std::optional<PngHeader> readPngHeader(std::string_view bytes, int maxSidePx, std::string& error);

// The columns of a picture to keep: `width` of them from `left`.
struct ColumnRange {
    int left = 0;
    int width = 0;
};

// At most `keep` columns of a picture `width` pixels across, the middle ones
// (as many cut on the left as on the right, so that the part kept centres
// where the whole picture would). One more column than asked is kept when
// that is needed for an even cut; never more than the picture has.
ColumnRange middleColumns(int width, int keep);

// Decodes a PNG file (any colour type, bit depth and interlacing) to RGBA,
// keeping only `columns` of it (all when their width is 0), one row at a
// time: nothing of the columns left out is ever held beyond one row. Fails,
// with the reason in `error`, where readPngHeader does, for a column range
// outside the picture, and for damaged or missing data. Safe on any thread.
std::optional<Pixels> decodePng(std::string_view bytes, int maxSidePx, ColumnRange columns, std::string& error);

}  // namespace platform
