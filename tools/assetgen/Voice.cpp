/*
 * Synthesises one note sample by sample and takes its settings from recipe lines. applySetting
 * fills the fields, finish then gives a note without duration a short one, and renderInto runs
 * oscillator, lowpass, highpass, envelope and gain in that order and adds the result to the mix.
 * The running state of phase, noise and filters lives in locals of renderInto, so a second call on
 * an unchanged voice starts afresh and adds the same samples.
 */
#include "assetgen/Voice.h"

#include "assetgen/RecipeText.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// xorshift32: the same numbers on every machine.
struct Noise {
    std::uint32_t state;
    // A xorshift state of 0 would stay 0 for ever, so a zero seed is swapped for a fixed nonzero
    // one.
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to about -1..1: 2147483648 gives 0.
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Level at t seconds. After each stage its length is taken off t, so every test sees time within
// its own stage. The squared falls drop fast and then ease out: halfway through the decay a
// sustain of 0.6 gives 0.6 + 0.4 * 0.25 = 0.7. The strict comparisons skip stages of zero length,
// so decay and release never divide by zero.
double envelope(const Voice& v, double t) {
    if (t < v.attack) return v.attack > 0 ? t / v.attack : 1.0;
    t -= v.attack;
    if (t < v.decay) {
        const double left = 1.0 - t / v.decay;
        return v.sustain + (1.0 - v.sustain) * left * left;
    }
    t -= v.decay;
    if (t < v.hold) return v.sustain;
    t -= v.hold;
    if (t < v.release) {
        const double left = 1.0 - t / v.release;
        return v.sustain * left * left;
    }
    return 0.0;
}

// One-pole filter coefficient for a cutoff.
double onePole(double cutoff) {
    // The share of the gap to the input that the filter closes per sample: a 1000 Hz cutoff gives
    // about 0.13, a higher one comes closer to 1.
    const double x = std::exp(-2.0 * M_PI * std::min(cutoff, 20000.0) / Voice::sampleRate);
    return 1.0 - x;
}

}  // namespace

bool Voice::waveFromName(const std::string& name, Wave& wave) {
    if (name == "sine") wave = Wave::Sine;
    else if (name == "square") wave = Wave::Square;
    else if (name == "saw") wave = Wave::Saw;
    else if (name == "triangle") wave = Wave::Triangle;
    else if (name == "noise") wave = Wave::Noise;
    else return false;
    return true;
}

void Voice::renderInto(std::vector<double>& mix, std::size_t start, bool wrap) const {
    std::size_t count = static_cast<std::size_t>(std::ceil(length() * sampleRate));
    if (!wrap && mix.size() < start + count) mix.resize(start + count, 0.0);
    // With wrap the mix keeps its size, and an empty one would make the modulo below divide by
    // zero.
    if (mix.empty()) return;
    if (wrap) count = std::min(count, mix.size());  // a note never rings into its own start

    Noise noise(seed);
    double phase = 0.0;
    double held = noise.next();
    double low1 = 0.0, low2 = 0.0, highIn = 0.0, highOut = 0.0;
    const double glide = glideSeconds > 0 ? glideSeconds : length();
    const double highA = highpass > 0 ? std::exp(-2.0 * M_PI * highpass / sampleRate) : 0.0;

    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double g = std::min(1.0, t / glide);
        // The glide is geometric, so equal times cover equal musical intervals: from 220 to 880 Hz
        // the midpoint is 440. Once g reaches 1 the end frequency holds.
        double frequency = startFrequency * std::pow(endFrequency / startFrequency, g);
        if (vibratoRate > 0) frequency *= 1.0 + vibratoDepth * std::sin(2.0 * M_PI * vibratoRate * t);

        const double before = phase;
        // The phase is accumulated instead of computed from t, so a changing frequency bends the
        // wave without a jump. Taking off the floor keeps it from 0 up to 1.
        phase += frequency / sampleRate;
        phase -= std::floor(phase);

        double s = 0.0;
        switch (wave) {
        case Wave::Sine: s = std::sin(2.0 * M_PI * phase); break;
        case Wave::Square: s = phase < duty ? 1.0 : -1.0; break;
        case Wave::Saw: s = 2.0 * phase - 1.0; break;
        case Wave::Triangle: s = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; break;
        // A phase below its previous value marks a new period. From 44100 Hz up a step covers at
        // least a whole period and the phase need not drop, hence the second test.
        case Wave::Noise:
            // A new random value every period: high frequencies give hiss, low ones rumble.
            if (phase < before || frequency >= sampleRate) held = noise.next();
            s = held;
            break;
        }

        if (lowpassStart > 0) {
            const double cutoff = lowpassStart * std::pow(lowpassEnd / lowpassStart, t / length());
            const double a = onePole(cutoff);
            low1 += a * (s - low1);
            // A second equal stage in series doubles the slope to about 12 dB per octave.
            low2 += a * (low1 - low2);
            s = low2;
        }
        if (highpass > 0) {
            // Passes on changes of the input and lets the rest decay by highA, so a constant input
            // fades to zero.
            highOut = highA * (highOut + s - highIn);
            highIn = s;
            s = highOut;
        }

        // In a loop of 100 samples, a note started at 90 writes its sample 15 to index 5.
        const std::size_t at = wrap ? (start + i) % mix.size() : start + i;
        // Voices add up where they overlap, so the mix can leave -1..1.
        mix[at] += s * envelope(*this, t) * gain;
    }
}

bool Voice::applySetting(const RecipeLine& line, const std::string& file) {
    Voice& v = *this;
    const auto one = [&](double low, double high) {
        // The count is checked before value 0 is read, here and in the branches with their own
        // ranges.
        RecipeText::expectCount(file, line, 1, 1);
        return RecipeText::number(file, line, 0, low, high);
    };
    const std::string& k = line.key;
    if (k == "wave") {
        RecipeText::expectCount(file, line, 1, 1);
        if (!Voice::waveFromName(line.values[0], v.wave))
            RecipeText::fail(file, line, "unknown wave \"" + line.values[0] +
                                             "\" (sine, square, saw, triangle or noise)");
    } else if (k == "freq") {
        RecipeText::expectCount(file, line, 1, 2);
        v.startFrequency = RecipeText::number(file, line, 0, 1, 44100);
        // A single value sets both ends and so gives a steady pitch. The lower limit of 1 keeps
        // the ratio in the glide's pow finite.
        v.endFrequency = line.values.size() > 1 ? RecipeText::number(file, line, 1, 1, 44100) : v.startFrequency;
    } else if (k == "glide") {
        v.glideSeconds = one(0, 60);
    } else if (k == "duty") {
        v.duty = one(0.01, 0.99);
    } else if (k == "attack") {
        v.attack = one(0, 60);
    } else if (k == "decay") {
        v.decay = one(0, 60);
    } else if (k == "sustain") {
        v.sustain = one(0, 1);
    } else if (k == "hold") {
        v.hold = one(0, 600);
    } else if (k == "release") {
        v.release = one(0, 60);
    } else if (k == "gain") {
        v.gain = one(0, 10);
    } else if (k == "vibrato") {
        RecipeText::expectCount(file, line, 2, 2);
        v.vibratoRate = RecipeText::number(file, line, 0, 0, 100);
        v.vibratoDepth = RecipeText::number(file, line, 1, 0, 1);
    } else if (k == "lowpass") {
        RecipeText::expectCount(file, line, 1, 2);
        v.lowpassStart = RecipeText::number(file, line, 0, 10, 22050);
        v.lowpassEnd = line.values.size() > 1 ? RecipeText::number(file, line, 1, 10, 22050) : v.lowpassStart;
    } else if (k == "highpass") {
        v.highpass = one(10, 22050);
    } else if (k == "seed") {
        v.seed = static_cast<std::uint32_t>(one(1, 4294967295.0));
    } else {
        // An unknown key is no error here; the caller decides what to do with the line.
        return false;
    }
    return true;
}

void Voice::finish() {
    // One millisecond is 44.1 samples, rounded up to 45, all at the sustain level because the
    // other stages are empty.
    if (length() <= 0) hold = 0.001;
}

}  // namespace assetgen
