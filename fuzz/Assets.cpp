/*
 * Hands fuzz bytes to the particle and atlas parsers and drops what they return, so a rejected
 * input ends normally.
 */
#include "Harnesses.h"
#include "Input.h"

#include "platform/assets/TextureAtlas.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"

#include <string>

namespace fuzz {

int particles(const std::uint8_t* data, std::size_t size) {
    auto config = platform::ParticleConfig::parse(std::string(data, data + size), "fuzz");
    if (!config) return 0;
    // As a pick-up burst runs it: emitted, then a few frames, one of them long.
    platform::ParticleSystem system(*config, {}, 7);
    system.emit();
    for (double seconds : {1.0 / 60, 1.0 / 60, 0.5, 1.0 / 60}) system.advanceTime(seconds);
    system.localBounds();
    return 0;
}

int atlas(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // Each pair is high byte first: 01 00 02 00 gives width 256, height 512.
    const int width = in.u16(), height = in.u16();
    // `size` still counts the four bytes already read; bytes() cuts it to what is left.
    const auto text = in.bytes(size);
    std::string error;
    platform::TextureAtlas::parse(std::string(text.begin(), text.end()), width, height, error);
    return 0;
}

}  // namespace fuzz
