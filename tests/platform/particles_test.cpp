/*
 * Checks particle effects from the XML a designer saves to the moving particles.
 * ParticleConfig::parse returns nothing for a file it cannot use and names the trouble on stderr;
 * a ParticleSystem is built from the parsed values, a texture lookup and an optional seed. Tests
 * then step time by hand, so nothing depends on the real clock. Most of them share the fountain
 * configuration and change a copy where they need other values.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;

namespace {
// The tests lean on these figures: lives of 0.8 to 1.2 s, at most 50 particles, and a direction of
// 270 degrees, which is up on a screen whose y grows downwards.
const char* const fountain = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="textures/spark.png"/>
  <sourcePositionVariance x="10" y="0"/>
  <speed value="100"/>
  <speedVariance value="20"/>
  <particleLifeSpan value="1.0"/>
  <particleLifespanVariance value="0.2"/>
  <angle value="270"/>
  <angleVariance value="10"/>
  <gravity x="0" y="50"/>
  <startColor red="1" green="0.5" blue="0" alpha="1"/>
  <finishColor red="1" green="0" blue="0" alpha="0"/>
  <maxParticles value="50"/>
  <startParticleSize value="16"/>
  <finishParticleSize value="4"/>
  <FinishParticleSizeVariance value="0"/>
  <duration value="-1"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

// Only a name and an 8 by 8 size are set, which is enough as nothing here is drawn.
TextureRef spark() {
    auto t = std::make_shared<Texture>();
    t->name = "spark";
    t->frameWidth = t->region.w = 8;
    t->frameHeight = t->region.h = 8;
    return t;
}
}  // namespace

TEST(ParticleConfig, ReadsDesignerFile) {
    auto c = ParticleConfig::parse(fountain, "fountain");
    ASSERT_TRUE(c);
    // The folder and the extension of "textures/spark.png" are dropped, leaving the name the
    // lookup is asked for.
    EXPECT_EQ(c->textureName, "spark");
    // The file gives degrees and the field holds radians: 270 becomes about 4.712.
    EXPECT_NEAR(c->angle, 3 * 3.14159265f / 2, 1e-5);
    EXPECT_FLOAT_EQ(c->gravityY, 50);
    EXPECT_FLOAT_EQ(c->startColor.g, 0.5f);
    EXPECT_EQ(c->maxParticles, 50);
    EXPECT_EQ(c->blendFuncDestination, 1);

    testing::internal::CaptureStderr();
    // This text breaks off inside a tag, while the next is well-formed with the wrong root
    // element. The second argument is the name the message must carry.
    EXPECT_FALSE(ParticleConfig::parse("<particleEmitterConfig><speed", "broken"));
    EXPECT_FALSE(ParticleConfig::parse("<other/>", "wrong"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken"), std::string::npos);
    EXPECT_NE(err.find("wrong"), std::string::npos);
}

// In the longest life, 1.2 s, even a particle at 80 per second and 10 degrees off vertical rises
// about 94, while gravity takes back 36. So y stays negative, above the emitter at 0.
TEST(ParticleSystem, SameSeedSameParticlesAndTheCapHolds) {
    auto c = *ParticleConfig::parse(fountain, "fountain");
    std::string asked;
    auto lookup = [&](const std::string& name) {
        asked = name;
        return spark();
    };
    ParticleSystem a(c, lookup, 7), b(c, lookup, 7), other(c, lookup, 8);
    EXPECT_EQ(asked, "spark");
    EXPECT_EQ(a.blendMode(), SDL_BLENDMODE_ADD);
    for (ParticleSystem* s : {&a, &b, &other}) s->emit();
    // 90 frames are 1.5 s, longer than any particle lives, so by then old ones have died and new
    // ones taken their place.
    for (int i = 0; i < 90; ++i)
        for (ParticleSystem* s : {&a, &b, &other}) s->advanceTime(1.0 / 60);
    // Asserted, because the loop below reads b's particles by a's count.
    ASSERT_EQ(a.numParticles(), b.numParticles());
    EXPECT_LE(a.numParticles(), 50);
    EXPECT_GT(a.numParticles(), 30);
    bool differs = false;
    for (int i = 0; i < a.numParticles(); ++i) {
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].y, b.particles()[i].y);
        // One differing x is enough to show that the seed matters; a chance match in some
        // particles does no harm.
        differs |= a.particles()[i].x != other.particles()[i].x;
    }
    EXPECT_TRUE(differs);
    // Upwards at 270 degrees; gravity pulls back down.
    for (const auto& p : a.particles()) EXPECT_LT(p.y, 0.1f);
}

TEST(ParticleSystem, TimedEmissionCompletesAfterTheLastParticleDies) {
    auto c = *ParticleConfig::parse(fountain, "fountain");
    ParticleSystem s(c, [](const std::string&) { return spark(); });
    int completes = 0;
    s.addEventListener(events::complete, [&](Event&) { ++completes; });
    s.emit(0.2);
    // Four steps of 0.05 use up the 0.2 s of emission, but the first particles live at least 0.8 s
    // and are still there.
    for (int i = 0; i < 4; ++i) s.advanceTime(0.05);
    EXPECT_FALSE(s.isEmitting());
    EXPECT_GT(s.numParticles(), 0);
    EXPECT_EQ(completes, 0);
    // Two more seconds outlast the longest life, and the steps after the last death must not raise
    // the event again.
    for (int i = 0; i < 40; ++i) s.advanceTime(0.05);
    EXPECT_EQ(s.numParticles(), 0);
    EXPECT_EQ(completes, 1);
    s.emit();
    s.advanceTime(0.1);
    // The argument true removes the living particles at once; no further step is taken before the
    // count is read.
    s.stop(true);
    EXPECT_EQ(s.numParticles(), 0);
}

TEST(ParticleSystem, RadialEmitterCirclesItsCentre) {
    auto c = *ParticleConfig::parse(fountain, "fountain");
    c.emitterType = ParticleConfig::Emitter::Radial;
    c.maxRadius = 40;
    c.maxRadiusVariance = 0;
    // With both radii 40 and no variance on the outer one, the particles turn without changing
    // their distance from the centre.
    c.minRadius = 40;
    c.rotatePerSecond = 1;
    ParticleSystem s(c, [](const std::string&) { return spark(); });
    s.setEmitterPosition(100, 100);
    s.emit();
    for (int i = 0; i < 30; ++i) s.advanceTime(1.0 / 60);
    // With no particles the loop below would check nothing and pass.
    ASSERT_GT(s.numParticles(), 0);
    for (const auto& p : s.particles()) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 40, 1e-3);
}

// Values past what the configuration's fields can hold are refused before any
// conversion, naming the value; a lifespan far below a frame still returns at once.
TEST(ParticleConfig, OutOfRangeValuesAreRefusedAndTinyLifespansEndTheirFrame) {
    // 3e9 is past a 32-bit signed integer and 1e39 past the largest float, about 3.4e38; inf and
    // nan parse as numbers but are no usable value.
    const char* refused[][2] = {{"maxParticles", "1e30"},       {"maxParticles", "-1"},
                                {"blendFuncSource", "-1e20"},    {"blendFuncDestination", "3e9"},
                                {"particleLifeSpan", "inf"},     {"speed", "1e39"},
                                {"startParticleSize", "nan"}};
    for (const auto& [name, value] : refused) {
        SCOPED_TRACE(std::string(name) + "=" + value);
        // Each file holds a single element, so a refusal can only come from that value.
        const std::string xml = std::string("<particleEmitterConfig><") + name + " value=\"" + value +
                                "\"/></particleEmitterConfig>";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParticleConfig::parse(xml, "bad"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(name), std::string::npos);
    }
    // 8.1e-12 s shared among 100000 particles is 8.1e-17 s each. Added to a double of 1.0 that
    // changes nothing, so a loop counting time up in such steps would stand still within the
    // one-second frame below.
    auto c = ParticleConfig::parse(
        "<particleEmitterConfig><maxParticles value=\"100000\"/><particleLifeSpan value=\"8.1e-12\"/>"
        "</particleEmitterConfig>",
        "tiny");
    ASSERT_TRUE(c);
    // The configuration names no texture, so the lookup is left empty.
    ParticleSystem s(*c, {}, 1);
    s.emit();
    for (double frame : {1.0 / 60, 1.0, 1.0 / 60}) s.advanceTime(frame);  // returns: no emission loop without end
    EXPECT_LE(s.numParticles(), 100000);
}
