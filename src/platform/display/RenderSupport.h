#pragma once

#include "platform/display/Geometry.h"

#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace platform {

class FontLibrary;

// Batches quads into SDL_RenderGeometry calls: consecutive quads of one
// texture and blend mode go out in one call. Also keeps the clip stack.
class RenderSupport {
public:
    explicit RenderSupport(SDL_Renderer* renderer, FontLibrary* fonts = nullptr);

    SDL_Renderer* renderer() const { return renderer_; }
    FontLibrary* fonts() const { return fonts_; }

    // Starts a frame: stage units -> window pixels.
    void begin(const Matrix& stageToWindow);
    const Matrix& stageToWindow() const { return stageToWindow_; }
    // Sends what is batched; call before reading pixels or presenting.
    void flush();

    // A quad `rect` in local space placed by `matrix`; `uv` is the texture
    // region in 0..1 (ignored without a texture). `color` is 0xRRGGBB.
    void drawQuad(const Matrix& matrix, const Rectangle& rect, std::uint32_t color, float alpha,
                  SDL_Texture* texture, const SDL_FRect& uv, SDL_BlendMode blend);

    // A filled convex polygon, untextured, its corners in local space placed by
    // `matrix` (drawn as a fan from the first corner).
    void drawPolygon(const Matrix& matrix, const Point* corners, int count, std::uint32_t color, float alpha,
                     SDL_BlendMode blend);

    // Clips drawing to a window-pixel rectangle, intersected with the current clip.
    void pushClip(const Rectangle& windowRect);
    void popClip();

    // True the first time it is asked about `key`: for reporting a fault once.
    bool firstReport(const std::string& key);

    // Geometry calls since begin(), for tests and benchmarks.
    int drawCalls() const { return drawCalls_; }

private:
    // Flushes first when the texture or blend mode changes.
    void batchFor(SDL_Texture* texture, SDL_BlendMode blend);
    void applyClip();

    SDL_Renderer* renderer_;
    FontLibrary* fonts_;
    Matrix stageToWindow_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<Rectangle> clips_;
    int drawCalls_ = 0;
    std::set<std::string> reported_;
};

}  // namespace platform
