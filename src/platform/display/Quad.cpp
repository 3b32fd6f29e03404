/*
 * Draws the rectangle as one untextured quad; with a null texture the uv rectangle has no effect,
 * hence the zeros.
 */
#include "platform/display/Quad.h"

#include "platform/display/RenderSupport.h"

namespace platform {

Quad::Quad(float width, float height, std::uint32_t color) : w_(width), h_(height), color_(color) {}

void Quad::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    support.drawQuad(matrix, localBounds(), color_, alpha, nullptr, SDL_FRect{0, 0, 0, 0}, blend_);
}

}  // namespace platform
