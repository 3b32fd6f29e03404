#pragma once

#include "platform/app/Application.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {

// What an object draws, in stage coordinates: an image's picture without its
// trimmed transparent margins, a text field's rendered text, else its bounds.
// For objects that are not turned.
inline platform::Rectangle rysowane(const platform::DisplayObject& o) {
    platform::Rectangle r = o.localBounds();
    if (const auto* img = dynamic_cast<const platform::Image*>(&o); img && img->texture()) {
        const platform::Texture& t = *img->texture();
        r = {-t.frameX / t.scale(), -t.frameY / t.scale(), t.region.w / t.scale(), t.region.h / t.scale()};
    } else if (const auto* txt = dynamic_cast<const platform::TextField*>(&o)) {
        r = txt->textBounds();
    }
    const platform::Point a = o.localToGlobal({r.x, r.y}), b = o.localToGlobal({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool zachodza(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Draws one frame and returns the RGBA pixels inside `r` (stage coordinates),
// row by row; empty when they could not be read.
inline std::vector<std::uint8_t> pikseleKlatki(platform::Application& app, const platform::Rectangle& r) {
    std::vector<std::uint8_t> out;
    app.setAfterDraw([&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(app.renderer(), &w, &h);
        const float k = static_cast<float>(w) / app.stage().stageWidth();
        SDL_Rect obszar{static_cast<int>(r.x * k), static_cast<int>(r.y * k), static_cast<int>(r.width * k),
                        static_cast<int>(r.height * k)};
        const SDL_Rect calosc{0, 0, w, h};
        SDL_IntersectRect(&obszar, &calosc, &obszar);
        if (obszar.w <= 0 || obszar.h <= 0) return;
        out.resize(static_cast<std::size_t>(obszar.w) * static_cast<std::size_t>(obszar.h) * 4);
        if (SDL_RenderReadPixels(app.renderer(), &obszar, SDL_PIXELFORMAT_RGBA32, out.data(), obszar.w * 4) != 0)
            out.clear();
        app.setAfterDraw(nullptr);
    });
    app.runFrame();
    return out;
}

}  // namespace testsupport
