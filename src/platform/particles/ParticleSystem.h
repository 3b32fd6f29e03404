#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/tween/Animatable.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace platform {

// Particles of a particle-designer configuration, drawn in the system's own
// space around the emitter position (0, 0 unless moved). Add the system to a
// juggler; it dispatches events::complete when emission has ended and the
// last particle has died. The same seed gives the same particles every run.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    using TextureLookup = std::function<TextureRef(const std::string&)>;

    ParticleSystem(const ParticleConfig& config, const TextureLookup& textures, std::uint32_t seed = 1);

    // Emits for the configuration's duration (for ever when it has none).
    void emit();
    // Emits for `seconds` (infinity: until stopped).
    void emit(double seconds);
    // Ends emission; living particles finish unless `clear`.
    void stop(bool clear = false);
    bool isEmitting() const { return emissionTime_ > 0; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    void setEmitterPosition(float x, float y) { change(emitterX_, x), change(emitterY_, y); }
    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }
    const ParticleConfig& config() const { return config_; }
    // The blend mode made from the configuration's blend factors.
    SDL_BlendMode blendMode() const { return blend_; }

    void advanceTime(double seconds) override;
    Rectangle localBounds() const override;

    struct Particle {
        float x = 0, y = 0, startX = 0, startY = 0;
        float velocityX = 0, velocityY = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float scale = 1, scaleDelta = 0;
        float r = 1, g = 1, b = 1, a = 1;
        float dr = 0, dg = 0, db = 0, da = 0;
        float currentTime = 0, totalTime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;

private:
    float random();          // [0, 1)
    float randomSpread();    // [-1, 1)
    void spawn();
    void step(Particle& p, float seconds);

    ParticleConfig config_;
    TextureRef texture_;
    SDL_BlendMode blend_;
    std::vector<Particle> particles_;
    std::uint64_t rng_;
    float emitterX_ = 0, emitterY_ = 0;
    double emissionTime_ = 0;
    double frameTime_ = 0;
    bool completeSent_ = true;
};

}  // namespace platform
