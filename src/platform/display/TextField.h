#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box of width x height stage units, drawn with a named font from
// the FontLibrary of the RenderSupport. The text is wrapped to the box width
// and aligned in the box. It is rendered again only when the text, font, size
// or the window's scale changes; colour and alignment are applied when drawn.
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, std::string fontName, float fontSize,
              std::uint32_t color = 0x000000);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { change(color_, rgb); }
    void setHAlign(HAlign a) { change(hAlign_, a); }
    void setVAlign(VAlign a) { change(vAlign_, a); }
    void setBoxSize(float width, float height);

    Rectangle localBounds() const override { return {0, 0, boxW_, boxH_}; }
    // The rendered text's bounds within the box (empty before the first draw).
    Rectangle textBounds() const;
    // How many times the text has been rendered (re-rendering is the costly part).
    int renderCount() const { return renderCount_; }

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    void invalidate() {
        dirty_ = true;
        if (shows()) Redraw::request();
    }
    void renderText(RenderSupport& support, float pixelScale);

    float boxW_, boxH_;
    std::string text_, fontName_;
    float fontSize_;
    std::uint32_t color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool dirty_ = true;
    float renderedScale_ = 0;
    std::shared_ptr<TexturePage> page_;
    int renderCount_ = 0;
};

}  // namespace platform
