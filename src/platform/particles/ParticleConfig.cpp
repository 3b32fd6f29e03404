#include "platform/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <strings.h>

namespace platform {

namespace {
float degrees(float d) { return d * std::numbers::pi_v<float> / 180.0f; }

// Element names differ in case between tool versions ("FinishParticleSizeVariance").
pugi::xml_node child(const pugi::xml_node& root, const char* name) {
    for (pugi::xml_node n : root.children())
        if (strcasecmp(n.name(), name) == 0) return n;
    return {};
}
float value(const pugi::xml_node& root, const char* name, float fallback) {
    pugi::xml_node n = child(root, name);
    return n ? n.attribute("value").as_float(fallback) : fallback;
}
void pair(const pugi::xml_node& root, const char* name, float& x, float& y) {
    if (pugi::xml_node n = child(root, name)) {
        x = n.attribute("x").as_float(x);
        y = n.attribute("y").as_float(y);
    }
}
void color(const pugi::xml_node& root, const char* name, ParticleConfig::Color& c) {
    if (pugi::xml_node n = child(root, name)) {
        c.r = n.attribute("red").as_float(c.r);
        c.g = n.attribute("green").as_float(c.g);
        c.b = n.attribute("blue").as_float(c.b);
        c.a = n.attribute("alpha").as_float(c.a);
    }
}
}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(const std::string& xml, const std::string& nameForLog) {
    pugi::xml_document doc;
    // Default options: no DTD, no external entities.
    const pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) {
        std::fprintf(stderr, "particles %s: %s at byte %td\n", nameForLog.c_str(), ok.description(), ok.offset);
        return std::nullopt;
    }
    return read(doc, nameForLog);
}

std::optional<ParticleConfig> ParticleConfig::read(const pugi::xml_document& doc, const std::string& nameForLog) {
    pugi::xml_node root = doc.document_element();
    if (!root || strcasecmp(root.name(), "particleEmitterConfig") != 0) {
        std::fprintf(stderr, "particles %s: not a particle emitter configuration\n", nameForLog.c_str());
        return std::nullopt;
    }
    ParticleConfig c;
    if (pugi::xml_node t = child(root, "texture")) {
        std::string name = t.attribute("name").as_string();
        if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
        if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
        c.textureName = name;
    }
    c.emitterType = value(root, "emitterType", 0) == 1 ? Emitter::Radial : Emitter::Gravity;
    pair(root, "sourcePosition", c.sourceX, c.sourceY);
    pair(root, "sourcePositionVariance", c.sourceVarianceX, c.sourceVarianceY);
    c.speed = value(root, "speed", c.speed);
    c.speedVariance = value(root, "speedVariance", c.speedVariance);
    c.lifespan = value(root, "particleLifeSpan", c.lifespan);
    c.lifespanVariance = value(root, "particleLifespanVariance", c.lifespanVariance);
    c.angle = degrees(value(root, "angle", 0));
    c.angleVariance = degrees(value(root, "angleVariance", 0));
    pair(root, "gravity", c.gravityX, c.gravityY);
    c.radialAcceleration = value(root, "radialAcceleration", 0);
    c.radialAccelerationVariance = value(root, "radialAccelVariance", 0);
    c.tangentialAcceleration = value(root, "tangentialAcceleration", 0);
    c.tangentialAccelerationVariance = value(root, "tangentialAccelVariance", 0);
    color(root, "startColor", c.startColor);
    color(root, "startColorVariance", c.startColorVariance);
    color(root, "finishColor", c.finishColor);
    color(root, "finishColorVariance", c.finishColorVariance);
    c.maxParticles = static_cast<int>(value(root, "maxParticles", static_cast<float>(c.maxParticles)));
    c.startSize = value(root, "startParticleSize", c.startSize);
    c.startSizeVariance = value(root, "startParticleSizeVariance", 0);
    c.finishSize = value(root, "finishParticleSize", c.finishSize);
    c.finishSizeVariance = value(root, "finishParticleSizeVariance", 0);
    c.duration = value(root, "duration", c.duration);
    c.maxRadius = value(root, "maxRadius", 0);
    c.maxRadiusVariance = value(root, "maxRadiusVariance", 0);
    c.minRadius = value(root, "minRadius", 0);
    c.minRadiusVariance = value(root, "minRadiusVariance", 0);
    c.rotatePerSecond = degrees(value(root, "rotatePerSecond", 0));
    c.rotatePerSecondVariance = degrees(value(root, "rotatePerSecondVariance", 0));
    c.rotationStart = degrees(value(root, "rotationStart", 0));
    c.rotationStartVariance = degrees(value(root, "rotationStartVariance", 0));
    c.rotationEnd = degrees(value(root, "rotationEnd", 0));
    c.rotationEndVariance = degrees(value(root, "rotationEndVariance", 0));
    c.blendFuncSource = static_cast<int>(value(root, "blendFuncSource", 770));
    c.blendFuncDestination = static_cast<int>(value(root, "blendFuncDestination", 771));
    if (c.maxParticles < 0 || c.maxParticles > 100000 || !std::isfinite(c.lifespan)) {
        std::fprintf(stderr, "particles %s: maxParticles or lifespan out of range\n", nameForLog.c_str());
        return std::nullopt;
    }
    return c;
}

}  // namespace platform
