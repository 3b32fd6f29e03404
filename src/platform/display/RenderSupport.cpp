/*
 * Collects transformed, coloured vertices in memory and sends them to SDL when the texture, blend
 * mode or clip changes, or when flush() is called. Each shape first goes through batchFor(), which
 * settles the state the pending geometry belongs to, and then appends indices offset by the
 * vertices already there. A frame runs from begin() through the draws to a last flush(), without
 * which the final batch would not reach SDL.
 */
#include "platform/display/RenderSupport.h"

#include <algorithm>
#include <cmath>

namespace platform {

RenderSupport::RenderSupport(SDL_Renderer* renderer, FontLibrary* fonts) : renderer_(renderer), fonts_(fonts) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void RenderSupport::begin(const Matrix& stageToWindow) {
    stageToWindow_ = stageToWindow;
    // Geometry left over from a frame that was not flushed is dropped here, not drawn.
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderSupport::flush() {
    if (indices_.empty()) return;
    // SDL blends textured geometry by the texture's own mode and untextured geometry by the
    // renderer's draw mode, so the mode is set on the one it will read.
    if (texture_) SDL_SetTextureBlendMode(texture_, blend_);
    else SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

namespace {

SDL_Color vertexColor(std::uint32_t color, float alpha) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f))};
}

}  // namespace

void RenderSupport::batchFor(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != texture_ || blend != blend_) {
        // Must come before the new values are stored, since flush() draws the pending geometry
        // with texture_ and blend_.
        flush();
        texture_ = texture;
        blend_ = blend;
    }
}

void RenderSupport::drawQuad(const Matrix& m, const Rectangle& r, std::uint32_t color, float alpha,
                             SDL_Texture* texture, const SDL_FRect& uv, SDL_BlendMode blend) {
    batchFor(texture, blend);
    const SDL_Color c = vertexColor(color, alpha);
    const int base = static_cast<int>(vertices_.size());
    const float xs[4] = {r.x, r.right(), r.right(), r.x};
    const float ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
    const float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    for (int i = 0; i < 4; ++i) {
        const Point p = m.apply({xs[i], ys[i]});
        vertices_.push_back({{p.x, p.y}, c, {us[i], vs[i]}});
    }
    // Two triangles that share the diagonal from corner 0 (top left) to corner 2 (bottom right).
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void RenderSupport::drawPolygon(const Matrix& m, const Point* corners, int count, std::uint32_t color, float alpha,
                                SDL_BlendMode blend) {
    if (count < 3) return;
    batchFor(nullptr, blend);
    const SDL_Color c = vertexColor(color, alpha);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const Point p = m.apply(corners[i]);
        vertices_.push_back({{p.x, p.y}, c, {0, 0}});
    }
    // Five corners give the triangles (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

bool RenderSupport::firstReport(const std::string& key) { return reported_.insert(key).second; }

void RenderSupport::pushClip(const Rectangle& windowRect) {
    // What is batched belongs to the old clip and has to go out before the clip changes.
    flush();
    clips_.push_back(clips_.empty() ? windowRect : Rectangle::intersection(clips_.back(), windowRect));
    applyClip();
}

void RenderSupport::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void RenderSupport::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rectangle& r = clips_.back();
    // Rounds outwards so that partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21, a
    // width of 11.
    const int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
    SDL_Rect px{l, t, std::max(0, static_cast<int>(std::ceil(r.right())) - l),
                std::max(0, static_cast<int>(std::ceil(r.bottom())) - t)};
    if (px.w == 0 || px.h == 0) px = {-2, -2, 1, 1};  // nothing visible; SDL treats 0x0 as "no clip"
    SDL_RenderSetClipRect(renderer_, &px);
}

}  // namespace platform
