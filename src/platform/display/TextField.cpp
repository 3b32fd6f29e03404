/*
 * Turns a string into a texture page through SDL_ttf and draws that page as a tinted picture
 * inside the box. Setters that change the glyphs or the wrapping only mark the field dirty; the
 * rendering waits for the next draw, which knows the window scale and has the renderer and fonts
 * at hand. Drawing then places the cached page by the current alignment.
 */
#include "platform/display/TextField.h"

#include "platform/display/FontLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/RenderSupport.h"

#include <SDL_ttf.h>

#include <cmath>

namespace platform {

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     std::uint32_t color)
    : boxW_(width), boxH_(height), text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize),
      color_(color) {}

void TextField::setText(std::string text) {
    if (text != text_) text_ = std::move(text), invalidate();
}
void TextField::setFontName(std::string name) {
    if (name != fontName_) fontName_ = std::move(name), invalidate();
}
void TextField::setFontSize(float size) {
    if (size != fontSize_) fontSize_ = size, invalidate();
}
void TextField::setBoxSize(float width, float height) {
    // Only the width affects wrapping. A new height merely moves the finished text, because
    // textBounds() is worked out afresh at each draw.
    if (width != boxW_) invalidate();
    change(boxW_, width);
    change(boxH_, height);
}

Rectangle TextField::textBounds() const {
    if (!page_ || renderedScale_ <= 0) return {};
    // Page pixels go back to stage units: 160 px rendered at 1.6 is 100 units wide, so a 200-unit
    // box centres it at x = 50.
    const float w = page_->widthPx() / renderedScale_, h = page_->heightPx() / renderedScale_;
    const float x = hAlign_ == HAlign::Left ? 0 : hAlign_ == HAlign::Right ? boxW_ - w : (boxW_ - w) / 2;
    const float y = vAlign_ == VAlign::Top ? 0 : vAlign_ == VAlign::Bottom ? boxH_ - h : (boxH_ - h) / 2;
    return {x, y, w, h};
}

void TextField::renderText(RenderSupport& support, float pixelScale) {
    // Cleared before anything can fail, so an unknown font or a failed render is not tried again
    // on every frame, only after a change of text, font, size, wrap width or scale.
    dirty_ = false;
    renderedScale_ = pixelScale;
    page_.reset();
    ++renderCount_;
    if (text_.empty() || !support.fonts()) return;
    const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelScale)));
    TTF_Font* font = support.fonts()->font(fontName_, px);
    if (!font) return;
    // Rendered white; the colour is the vertex tint.
    const SDL_Color white{255, 255, 255, 255};
    // A negative width is raised to 0 here, since the unsigned cast would make it a huge wrap
    // length.
    const Uint32 wrap = static_cast<Uint32>(std::max(0L, std::lround(boxW_ * pixelScale)));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white, wrap);
    if (!surface) {
        std::fprintf(stderr, "text \"%s\": %s\n", text_.c_str(), TTF_GetError());
        return;
    }
    page_ = TexturePage::fromSurface(support.renderer(), surface, pixelScale, "text " + fontName_,
                                     TexturePage::CpuPixels::Drop);
    SDL_FreeSurface(surface);
}

void TextField::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    // Render at the window's resolution so text stays sharp at any scale.
    const float scale = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
    // Rounding to hundredths hides tiny matrix differences, and the floor of 0.01 keeps
    // textBounds() from dividing by zero when the object is scaled to nothing.
    const float pixelScale = std::max(0.01f, std::round(scale * 100) / 100);
    if (dirty_ || std::abs(pixelScale - renderedScale_) > 0.01f) renderText(support, pixelScale);
    if (!page_ || !page_->sdl()) return;
    const Rectangle tb = textBounds();
    Texture tex;
    tex.page = page_;
    tex.region = {0, 0, page_->widthPx(), page_->heightPx()};
    tex.frameWidth = page_->widthPx();
    tex.frameHeight = page_->heightPx();
    const Matrix placed = Matrix::concat(matrix, Matrix{1, 0, 0, 1, tb.x, tb.y});
    Image::drawTexture(support, placed, tex, color_, alpha, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
