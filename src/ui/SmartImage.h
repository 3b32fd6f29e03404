#pragma once

#include "platform/display/Image.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

// An image hit only where its picture is opaque enough. The hit map is the
// alpha of the source picture drawn at skalaMapy, made once. Unlike other
// objects it still takes touches while invisible, unless also untouchable.
class SmartImage : public platform::Image {
public:
    // `obraz`: the CPU pixels of the picture (any format; not kept).
    SmartImage(const SDL_Surface* obraz, platform::TextureRef tekstura, double skalaMapy = 0.5);

    DisplayObject* hitTest(platform::Point p) override;

    int progAlfa = 32;

    double skalaMapy() const { return skalaMapy_; }
    int szerMapy() const { return szerMapy_; }
    int wysMapy() const { return wysMapy_; }

private:
    double skalaMapy_;
    int szerMapy_ = 0;
    int wysMapy_ = 0;
    // Source pixels per stage unit: the texture scale for a picture of the texture's size.
    double pikseleNaJednostke_ = 1.0;
    std::vector<std::uint8_t> mapaTrafien;  // alpha, row by row
};
