/*
 * Turns emitter XML into a ParticleConfig, or into nothing when a value is unusable. parse() loads
 * the text and passes the document to read(), which checks the root element, shortens the texture
 * name and pulls the values through a Reader. A missing element or attribute keeps its fallback.
 * The Reader does not stop at a bad value but remembers its name, and read() looks at that once,
 * after everything has been read.
 */
#include "platform/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <strings.h>

namespace platform {

namespace {
// Takes degrees and returns radians: 90 becomes about 1.5708.
float degrees(float d) { return d * std::numbers::pi_v<float> / 180.0f; }

// Element names differ in case between tool versions ("FinishParticleSizeVariance").
pugi::xml_node child(const pugi::xml_node& root, const char* name) {
    // Only direct children are searched, and the first match wins when an element is repeated. The
    // empty node returned otherwise tests as false.
    for (pugi::xml_node n : root.children())
        if (strcasecmp(n.name(), name) == 0) return n;
    return {};
}

// Reads the values of one configuration and remembers the first that is not
// a finite number (text such as "inf", or past float range).
class Reader {
public:
    explicit Reader(pugi::xml_node root) : root_(root) {}

    // The fallback serves both when the element is absent and when it has no "value" attribute.
    float value(const char* name, float fallback) {
        pugi::xml_node n = child(root_, name);
        return n ? check(n.attribute("value").as_float(fallback), name) : fallback;
    }
    // The current x and y are the fallbacks, so an element that gives only one of them leaves the
    // other unchanged.
    void pair(const char* name, float& x, float& y) {
        if (pugi::xml_node n = child(root_, name)) {
            x = check(n.attribute("x").as_float(x), name);
            y = check(n.attribute("y").as_float(y), name);
        }
    }
    void color(const char* name, ParticleConfig::Color& c) {
        if (pugi::xml_node n = child(root_, name)) {
            c.r = check(n.attribute("red").as_float(c.r), name);
            c.g = check(n.attribute("green").as_float(c.g), name);
            c.b = check(n.attribute("blue").as_float(c.b), name);
            c.a = check(n.attribute("alpha").as_float(c.a), name);
        }
    }
    // A whole number in [low, high], checked before it is converted.
    bool whole(const char* name, int fallback, int low, int high, int& out) {
        // The bounds used here, up to 100000, are exact as floats, so the comparison loses
        // nothing.
        const float v = value(name, static_cast<float>(fallback));
        // Written as a negated range test so that NaN fails too. Converting such a value, or one
        // outside int, would be undefined behaviour. On failure `out` keeps what it had.
        if (!(v >= static_cast<float>(low) && v <= static_cast<float>(high))) {
            if (bad_.empty()) bad_ = name;
            return false;
        }
        // A fraction is cut off rather than refused: 12.7 gives 12.
        out = static_cast<int>(v);
        return true;
    }
    const std::string& firstBad() const { return bad_; }

private:
    // Hands the value back even when it is not finite, so the config may hold such values until
    // read() discards it.
    float check(float v, const char* name) {
        if (!std::isfinite(v) && bad_.empty()) bad_ = name;
        return v;
    }

    pugi::xml_node root_;
    std::string bad_;
};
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
    // The root name is compared without regard to case, like the names of its children.
    if (!root || strcasecmp(root.name(), "particleEmitterConfig") != 0) {
        std::fprintf(stderr, "particles %s: not a particle emitter configuration\n", nameForLog.c_str());
        return std::nullopt;
    }
    ParticleConfig c;
    if (pugi::xml_node t = child(root, "texture")) {
        std::string name = t.attribute("name").as_string();
        // The folder goes first, so a dot in a folder name is not taken for an extension:
        // "v1.2/smoke" gives "smoke", and "fx\smoke.big.png" gives "smoke.big".
        if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
        // The test for dot > 0 keeps a name such as ".png" whole instead of leaving it empty.
        if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
        c.textureName = name;
    }
    Reader in(root);
    // Only exactly 1 selects Radial; any other number means Gravity.
    c.emitterType = in.value("emitterType", 0) == 1 ? Emitter::Radial : Emitter::Gravity;
    in.pair("sourcePosition", c.sourceX, c.sourceY);
    in.pair("sourcePositionVariance", c.sourceVarianceX, c.sourceVarianceY);
    // Passing the field itself as fallback keeps its default in one place, the struct.
    c.speed = in.value("speed", c.speed);
    c.speedVariance = in.value("speedVariance", c.speedVariance);
    c.lifespan = in.value("particleLifeSpan", c.lifespan);
    c.lifespanVariance = in.value("particleLifespanVariance", c.lifespanVariance);
    // The finite check sees the number as written, in degrees, before it is converted.
    c.angle = degrees(in.value("angle", 0));
    c.angleVariance = degrees(in.value("angleVariance", 0));
    in.pair("gravity", c.gravityX, c.gravityY);
    c.radialAcceleration = in.value("radialAcceleration", 0);
    c.radialAccelerationVariance = in.value("radialAccelVariance", 0);
    c.tangentialAcceleration = in.value("tangentialAcceleration", 0);
    c.tangentialAccelerationVariance = in.value("tangentialAccelVariance", 0);
    in.color("startColor", c.startColor);
    in.color("startColorVariance", c.startColorVariance);
    in.color("finishColor", c.finishColor);
    in.color("finishColorVariance", c.finishColorVariance);
    // The result can be ignored: a value outside 0 to 100000 leaves its name in the Reader, and
    // the check at the end refuses the whole configuration. ParticleSystem reserves room for this
    // many particles up front.
    in.whole("maxParticles", c.maxParticles, 0, 100000, c.maxParticles);
    c.startSize = in.value("startParticleSize", c.startSize);
    c.startSizeVariance = in.value("startParticleSizeVariance", 0);
    c.finishSize = in.value("finishParticleSize", c.finishSize);
    c.finishSizeVariance = in.value("finishParticleSizeVariance", 0);
    c.duration = in.value("duration", c.duration);
    c.maxRadius = in.value("maxRadius", 0);
    c.maxRadiusVariance = in.value("maxRadiusVariance", 0);
    c.minRadius = in.value("minRadius", 0);
    c.minRadiusVariance = in.value("minRadiusVariance", 0);
    c.rotatePerSecond = degrees(in.value("rotatePerSecond", 0));
    c.rotatePerSecondVariance = degrees(in.value("rotatePerSecondVariance", 0));
    c.rotationStart = degrees(in.value("rotationStart", 0));
    c.rotationStartVariance = degrees(in.value("rotationStartVariance", 0));
    c.rotationEnd = degrees(in.value("rotationEnd", 0));
    c.rotationEndVariance = degrees(in.value("rotationEndVariance", 0));
    in.whole("blendFuncSource", 770, 0, 0xFFFF, c.blendFuncSource);
    in.whole("blendFuncDestination", 771, 0, 0xFFFF, c.blendFuncDestination);
    // One bad value is enough to return nothing. Only the first is named, and the same message
    // covers values that are not finite.
    if (!in.firstBad().empty()) {
        std::fprintf(stderr, "particles %s: %s is out of range\n", nameForLog.c_str(), in.firstBad().c_str());
        return std::nullopt;
    }
    return c;
}

}  // namespace platform
