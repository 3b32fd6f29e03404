#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The bytes of a PNG file of w x h pixels: horizontal bands of the given
// colours (0xRRGGBB) from top to bottom, with a white frame 3 pixels wide.
inline std::string pngBytes(int w, int h, const std::vector<std::uint32_t>& bands = {0x2B84B8}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    auto fill = [s](int x, int y, int fw, int fh, std::uint32_t rgb) {
        const SDL_Rect r{x, y, fw, fh};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF));
    };
    fill(0, 0, w, h, 0xFFFFFF);
    const int n = static_cast<int>(bands.size());
    for (int i = 0; i < n; ++i) fill(3, 3 + i * (h - 6) / n, w - 6, (h - 6) / n + 1, bands[static_cast<size_t>(i)]);
    std::vector<char> buffer(static_cast<size_t>(w) * h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string bytes;
    if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) bytes.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace testsupport
