#pragma once

#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace platform {

// A particle-designer (.pex) emitter description. Angles are in radians here
// (degrees in the file); colours are 0..1 per channel.
struct ParticleConfig {
    enum class Emitter { Gravity = 0, Radial = 1 };
    struct Color {
        float r = 0, g = 0, b = 0, a = 0;
    };

    std::string textureName;  // the file name without folder and extension
    Emitter emitterType = Emitter::Gravity;
    float sourceX = 0, sourceY = 0;
    float sourceVarianceX = 0, sourceVarianceY = 0;
    float speed = 0, speedVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance, finishColor{1, 1, 1, 0}, finishColorVariance;
    int maxParticles = 100;
    float startSize = 16, startSizeVariance = 0, finishSize = 16, finishSizeVariance = 0;
    float duration = -1;  // seconds of emission; <= 0: until stopped
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    int blendFuncSource = 770;       // GL blend factors, as the file gives them
    int blendFuncDestination = 771;

    // Parses the XML text; on failure writes why to stderr (naming `nameForLog`)
    // and returns nothing.
    static std::optional<ParticleConfig> parse(const std::string& xml, const std::string& nameForLog);
    // The same from a document already parsed (as the asset manager keeps them).
    static std::optional<ParticleConfig> read(const pugi::xml_document& doc, const std::string& nameForLog);
};

}  // namespace platform
