/*
 * Simulates and draws the particles of one emitter. On each call advanceTime() moves the living
 * particles, removes the dead, spawns new ones as time allows and finally reports completion.
 * spawn() settles a particle's whole course at birth as start values and changes per second, so
 * step() mostly adds rate times seconds, and draw() only reads the outcome. emit() and stop()
 * steer all this through emissionTime_, which is above zero while emitting.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
SDL_BlendFactor factor(int gl) {
    switch (gl) {
        case 0: return SDL_BLENDFACTOR_ZERO;
        case 1: return SDL_BLENDFACTOR_ONE;
        case 0x300: return SDL_BLENDFACTOR_SRC_COLOR;
        case 0x301: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case 0x302: return SDL_BLENDFACTOR_SRC_ALPHA;
        case 0x303: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case 0x304: return SDL_BLENDFACTOR_DST_ALPHA;
        case 0x305: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case 0x306: return SDL_BLENDFACTOR_DST_COLOR;
        case 0x307: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        // Numbers outside the table count as ONE.
        default: return SDL_BLENDFACTOR_ONE;
    }
}

// 770 and 771 are 0x302 and 0x303, so the default configuration gives SDL_BLENDMODE_BLEND. A
// source and destination of 1 and 1 become 0x302 and 1, which is SDL_BLENDMODE_ADD.
SDL_BlendMode blendFrom(int source, int destination) {
    // Our textures are not premultiplied: "one" as source means source alpha.
    if (source == 1) source = 0x302;
    if (source == 0x302 && destination == 0x303) return SDL_BLENDMODE_BLEND;
    if (source == 0x302 && destination == 1) return SDL_BLENDMODE_ADD;
    // The two given factors apply to colour only. Alpha is combined the same way for every pair,
    // as source plus destination times one minus source.
    return SDL_ComposeCustomBlendMode(factor(source), factor(destination), SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}
}  // namespace

// An empty lookup leaves the texture null; particles are then still simulated, but draw() shows
// nothing.
ParticleSystem::ParticleSystem(const ParticleConfig& config, const TextureLookup& textures, std::uint32_t seed)
    : config_(config), texture_(textures ? textures(config.textureName) : nullptr),
      blend_(blendFrom(config.blendFuncSource, config.blendFuncDestination)),
      rng_(0x9E3779B97F4A7C15ULL ^ seed) {
    // spawn() is called only below maxParticles, so its push_back stays within this capacity. The
    // max() matters because a negative count would turn into a huge size_t.
    particles_.reserve(static_cast<size_t>(std::max(0, config_.maxParticles)));
}

float ParticleSystem::random() {
    // splitmix64: the same sequence on every platform and library.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The shift leaves 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so it cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

float ParticleSystem::randomSpread() { return random() * 2 - 1; }

void ParticleSystem::emit() {
    emit(config_.duration > 0 ? config_.duration : std::numeric_limits<double>::infinity());
}

void ParticleSystem::emit(double seconds) {
    // Replaces the time left rather than adding to it. Zero, negative and NaN all end emission,
    // and if no particle is alive the next advanceTime() dispatches the completion event.
    emissionTime_ = seconds > 0 ? seconds : 0;
    completeSent_ = false;
}

void ParticleSystem::stop(bool clear) {
    // No event is sent from here; advanceTime() does that once no particle is left.
    emissionTime_ = 0;
    if (clear && !particles_.empty()) {
        particles_.clear();
        if (shows()) Redraw::request();
    }
}

// The order of the randomSpread() calls is part of the result: adding, removing or moving one
// changes every later particle for the same seed.
void ParticleSystem::spawn() {
    const ParticleConfig& c = config_;
    const float life = c.lifespan + c.lifespanVariance * randomSpread();
    // A variance above the lifespan can give no life at all: 1 + 2 * -0.6 is -0.2. Such a particle
    // is skipped, which also protects the divisions by life below.
    if (life <= 0) return;
    Particle p;
    p.totalTime = life;
    p.x = emitterX_ + c.sourceVarianceX * randomSpread();
    p.y = emitterY_ + c.sourceVarianceY * randomSpread();
    // The birth position of the emitter is kept, so radial and tangential pull still refer to it
    // after the emitter moves.
    p.startX = emitterX_;
    p.startY = emitterY_;
    const float angle = c.angle + c.angleVariance * randomSpread();
    const float speed = c.speed + c.speedVariance * randomSpread();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    // The values for both emitter types are filled in, and step() uses the set that fits. The
    // radius runs from maximum to minimum: 100 to 20 over 2 seconds is -40 per second.
    const float startRadius = c.maxRadius + c.maxRadiusVariance * randomSpread();
    const float endRadius = c.minRadius + c.minRadiusVariance * randomSpread();
    p.emitRadius = startRadius;
    p.emitRadiusDelta = (endRadius - startRadius) / life;
    p.emitRotation = c.angle + c.angleVariance * randomSpread();
    p.emitRotationDelta = c.rotatePerSecond + c.rotatePerSecondVariance * randomSpread();
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * randomSpread();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * randomSpread();
    const float startSize = std::max(0.1f, c.startSize + c.startSizeVariance * randomSpread());
    const float endSize = std::max(0.1f, c.finishSize + c.finishSizeVariance * randomSpread());
    // Sizes are in units of texture width. With a width of 32, a start size of 16 is scale 0.5,
    // and growing to 32 within 2 seconds adds 0.25 per second. Without a usable width, 1 avoids
    // dividing by zero.
    const float texW = texture_ && texture_->width() > 0 ? texture_->width() : 1.0f;
    p.scale = startSize / texW;
    p.scaleDelta = (endSize - startSize) / life / texW;
    // The rate starts from the value already varied, so the channel arrives at its finish value
    // when life ends: 1 to 0 in 2 seconds is -0.5 per second.
    auto channel = [&](float start, float sv, float end, float ev, float& value, float& delta) {
        value = start + sv * randomSpread();
        delta = (end + ev * randomSpread() - value) / life;
    };
    channel(c.startColor.r, c.startColorVariance.r, c.finishColor.r, c.finishColorVariance.r, p.r, p.dr);
    channel(c.startColor.g, c.startColorVariance.g, c.finishColor.g, c.finishColorVariance.g, p.g, p.dg);
    channel(c.startColor.b, c.startColorVariance.b, c.finishColor.b, c.finishColorVariance.b, p.b, p.db);
    channel(c.startColor.a, c.startColorVariance.a, c.finishColor.a, c.finishColorVariance.a, p.a, p.da);
    const float rotStart = c.rotationStart + c.rotationStartVariance * randomSpread();
    const float rotEnd = c.rotationEnd + c.rotationEndVariance * randomSpread();
    p.rotation = rotStart;
    p.rotationDelta = (rotEnd - rotStart) / life;
    particles_.push_back(p);
}

void ParticleSystem::step(Particle& p, float seconds) {
    // Cuts the step to the life that is left, so size and colour do not run past their finish
    // values: at 0.95 of 1 second, a step of 0.1 becomes 0.05.
    seconds = std::min(seconds, p.totalTime - p.currentTime);
    p.currentTime += seconds;
    if (config_.emitterType == ParticleConfig::Emitter::Radial) {
        p.emitRotation += p.emitRotationDelta * seconds;
        p.emitRadius += p.emitRadiusDelta * seconds;
        // Position is computed afresh from the emitter, so these particles follow it when it
        // moves, and the source variance from spawn() has no effect. Angle 0 with radius 100 lies
        // at emitterX_ - 100.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        const float dx = p.x - p.startX, dy = p.y - p.startY;
        // A particle still at its start has no direction; the floor avoids 0 / 0 and gives it zero
        // radial and tangential pull.
        const float dist = std::max(0.01f, std::sqrt(dx * dx + dy * dy));
        const float rx = dx / dist, ry = dy / dist;
        const float radialX = rx * p.radialAcceleration, radialY = ry * p.radialAcceleration;
        // The tangential direction is the radial one turned by a quarter: (rx, ry) becomes (-ry,
        // rx).
        const float tangentialX = -ry * p.tangentialAcceleration, tangentialY = rx * p.tangentialAcceleration;
        p.velocityX += seconds * (config_.gravityX + radialX + tangentialX);
        p.velocityY += seconds * (config_.gravityY + radialY + tangentialY);
        // Uses the velocity just updated, so the order of these lines shapes the path.
        p.x += p.velocityX * seconds;
        p.y += p.velocityY * seconds;
    }
    p.scale += p.scaleDelta * seconds;
    p.rotation += p.rotationDelta * seconds;
    p.r += p.dr * seconds;
    p.g += p.dg * seconds;
    p.b += p.db * seconds;
    p.a += p.da * seconds;
}

void ParticleSystem::advanceTime(double seconds) {
    if (destroyed()) return;
    // Living particles move, and the last one to die leaves the picture.
    if (!particles_.empty() && shows()) Redraw::request();
    const float dt = static_cast<float>(seconds);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        if (p.currentTime < p.totalTime) step(p, dt);
        if (p.currentTime >= p.totalTime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the particle moved in has not been stepped yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    if (emissionTime_ > 0 && config_.lifespan > 0 && config_.maxParticles > 0) {
        // Spreads emissions so that about maxParticles are alive at once: a lifespan of 2 with 100
        // particles gives one every 0.02 seconds.
        const double between = config_.lifespan / config_.maxParticles;
        // Holds the time owed to emissions and goes to zero or below when they are done. With 0.02
        // between them, a first frame of 0.05 emits at 0.05, 0.03 and 0.01 and carries -0.01 over.
        frameTime_ += seconds;
        // At most one emission per free slot in a frame: a tiny lifespan or a
        // long frame cannot keep the loop going.
        for (int spawns = 0; frameTime_ > 0 && spawns < config_.maxParticles; ++spawns) {
            if (static_cast<int>(particles_.size()) < config_.maxParticles) {
                const size_t before = particles_.size();
                spawn();
                // The newborn is moved by the time since its emission was due, so particles from
                // one frame do not sit in a clump. The size is compared because spawn() may add
                // none.
                if (particles_.size() > before) step(particles_.back(), static_cast<float>(frameTime_));
            }
            frameTime_ -= between;
        }
        // The emissions that found no free slot are skipped, as the loop would have skipped them one by one.
        if (frameTime_ > 0) {
            // Gives what repeated subtraction would: 0.05 left with 0.02 between becomes 0.01,
            // then -0.01.
            const double left = between > 0 ? std::fmod(frameTime_, between) : 0;
            frameTime_ = left > 0 ? left - between : 0;
        }
        if (!std::isfinite(frameTime_)) frameTime_ = 0;
        if (!std::isinf(emissionTime_)) {
            emissionTime_ -= seconds;
            if (emissionTime_ < 1e-9) emissionTime_ = 0;  // summed frame times fall a hair short
        }
    } else {
        frameTime_ = 0;
    }
    // Asked again because the first request did not cover a system whose first particles were born
    // in this frame.
    if (!particles_.empty() && shows()) Redraw::request();
    if (!completeSent_ && emissionTime_ <= 0 && particles_.empty()) {
        // Set before dispatching, so a listener that calls emit() can clear it again and the new
        // run gets its own event.
        completeSent_ = true;
        Event done(events::complete);
        dispatchEvent(done);
    }
}

// Covers the particles' centres only, not their drawn size.
Rectangle ParticleSystem::localBounds() const {
    if (particles_.empty()) return {emitterX_, emitterY_, 0, 0};
    float l = particles_[0].x, t = particles_[0].y, r = l, b = t;
    for (const Particle& p : particles_) {
        l = std::min(l, p.x), t = std::min(t, p.y);
        r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

void ParticleSystem::draw(RenderSupport& support, const Matrix& matrix, float alpha) {
    if (!texture_) return;
    const float hw = texture_->width() / 2, hh = texture_->height() / 2;
    for (const Particle& p : particles_) {
        const float cs = std::cos(p.rotation) * p.scale, sn = std::sin(p.rotation) * p.scale;
        // Centred on the particle: rotate and scale about the texture's middle.
        const Matrix local{cs, sn, -sn, cs, p.x - hw * cs + hh * sn, p.y - hw * sn - hh * cs};
        // Variance can push a channel outside 0 to 1. Unclamped, it would spill into its
        // neighbours when the three bytes are packed.
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        const std::uint32_t rgb = byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
        Image::drawTexture(support, Matrix::concat(matrix, local), *texture_, rgb,
                           alpha * std::clamp(p.a, 0.0f, 1.0f), blend_);
    }
}

}  // namespace platform
